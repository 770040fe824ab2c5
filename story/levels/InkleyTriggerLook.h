#pragma once
// The cashier turns her head towards a player who comes close: the weight of
// her head-aim constraint rises while the player stands in the volume and
// falls back once he has left. The weight written each frame is the one
// reached in the frame before.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class AimConstraint;
}

class InkleyTriggerLook : public engine::Behaviour {
 public:
  engine::Ref<engine::AimConstraint> IkTargeter;  // the head-aim constraint of the rig
  float speedLooking = 1;                         // weight units per second

  float Weight = 0;
  bool IsClose = false;

  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<InkleyTriggerLook>& d);
};
