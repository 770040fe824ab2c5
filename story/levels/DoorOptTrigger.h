#pragma once
// A plain presence volume on one side of a door: IsInside while the player
// stands in it. The room-visibility managers read it.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class DoorOptTrigger : public engine::Behaviour {
 public:
  bool IsInside = false;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<DoorOptTrigger>& d);
};
