#pragma once
// The volume in front of the warehouse's way out: says whether the player
// stands at the exit, and re-arms it when anything leaves the volume.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class exitingTheWearhouse;

class collider3ExitingDoor : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> E_UI;  // the use hint
  bool IsInside = false;                  // the player stands in the volume
  engine::Ref<exitingTheWearhouse> _SmartDoor;

  void on_first_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<collider3ExitingDoor>& d);
};
