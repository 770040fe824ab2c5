#pragma once
// The owner's footsteps, called by his walk animation: each step shakes the
// camera for 0.3 s ("Shake2") and plays the footstep sound.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class StepFootClawdorWalking : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> CamAnim;  // bool "Shake2"
  engine::Ref<engine::AudioSource> FootstepSound;

  void _FootStepSound();

  static void describe(engine::Describe<StepFootClawdorWalking>& d);

 private:
  // Ends the shake; run by a delayed call 0.3 s after the step.
  void FalseAnimation();
};
