/*
 * A step sets "Shake2" and queues FalseAnimation, the one place here that clears it. The sound
 * plays and the call is queued even when CamAnim is unset.
 */
#include "story/levels/StepFootClawdorWalking.h"

#include "engine/anim/Animator.h"
#include "story/levels/LevelHelpers.h"

void StepFootClawdorWalking::describe(engine::Describe<StepFootClawdorWalking>& d) {
  d.NS_FIELD(CamAnim).required().NS_FIELD(FootstepSound).required().NS_OP(_FootStepSound).NS_OP(FalseAnimation);
}

void StepFootClawdorWalking::_FootStepSound() {
  if (CamAnim) CamAnim->set_bool("Shake2", true);
  story::play(FootstepSound);
  invoke("FalseAnimation", 0.3f);
}

void StepFootClawdorWalking::FalseAnimation() {
  if (CamAnim) CamAnim->set_bool("Shake2", false);
}
