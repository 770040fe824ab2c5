/*
 * Passes the frame time to each registered animator that is active and enabled.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"

namespace engine {

void AnimationSystem::update_phase(Engine&, float dt) {
  animators_.for_each([dt](Animator& a) {
    if (a.active_and_enabled()) a.advance(dt);
  });
}

}  // namespace engine
