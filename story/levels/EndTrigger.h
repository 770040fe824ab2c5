#pragma once
// The volume at the end of a warehouse level: the player walking into it
// starts the ending cut-scene "EndAnimationWarehouse".
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class EndTrigger : public engine::Behaviour {
 public:
  void on_trigger_enter(engine::Collider& other) override;

  static void describe(engine::Describe<EndTrigger>& d) { d.loads("EndAnimationWarehouse"); }
};
