#pragma once
// A volume in front of a SmartDoor that keeps a remark (Text01, which
// nothing shows). It tracks the player and re-arms the door like the other
// door volumes, but does not hide its use hint on the first frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class SmartDoor;

class ColliderSaySomething : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> E_UI;  // the use hint
  bool IsInside = false;                  // the player stands in the volume
  engine::Ref<SmartDoor> _SmartDoor;
  std::string Text01;                     // a remark kept with the door

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<ColliderSaySomething>& d);
};
