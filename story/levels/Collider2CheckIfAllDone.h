#pragma once
// The volume in front of the all-done door: says whether the player stands
// at the door, and re-arms the door when anything leaves it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class checkIfEverythingIsDone;

class Collider2CheckIfAllDone : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> E_UI;  // the use hint
  bool IsInside = false;                  // the player stands in the volume
  engine::Ref<checkIfEverythingIsDone> _checkIfEverythingIsDone;

  void on_first_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<Collider2CheckIfAllDone>& d);
};
