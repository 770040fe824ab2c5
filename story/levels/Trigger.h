#pragma once
// A plain presence volume: IsInside says whether the player stands in it.
// Read by the room hiding, the corridor trigger and the warehouse levels.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class Trigger : public engine::Behaviour {
 public:
  bool IsInside = false;

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<Trigger>& d);
};
