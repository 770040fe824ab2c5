/*
 * Shared helpers for the ending cameras: a derived class asks plays_ending first, takes its
 * placement with take_up, then drives its moves from the step that advance_steps counts.
 */
#include "chapter/chapters/BadEndCamera.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"

namespace chapter {

bool BadEndCamera::plays_ending(int number) {
  if (VariblesGlobal::BadEndNumber == number) return true;
  removed_ = true;
  engine().destroy(object());
  return false;
}

void BadEndCamera::take_up(const char* look_target) {
  bodyPosition = object().position();
  lookTarget = engine().find(look_target);
  if (lookTarget) lookPosition = lookTarget->position();
  voice = object().get<engine::AudioSource>();
}

void BadEndCamera::advance_steps() {
  // The size check ends the list early when the scene supplies fewer times.
  if (step > k_last_step || step >= int(stepTimes.size())) return;
  stepTimes[std::size_t(step)] -= time().delta;
  // At most one step passes per frame and the overshoot is dropped: 0.01 left and a 0.03 frame
  // starts the next step at its full time.
  if (stepTimes[std::size_t(step)] < 0) ++step;
}

void BadEndCamera::place_look_target() {
  if (lookTarget) lookTarget->set_position(lookPosition);
}

void BadEndCamera::push(engine::Vec3 force) {
  auto* body = object().get<engine::RigidBody>();
  if (!body) body = &object().add<engine::RigidBody>();
  body->add_force(force);
}

void BadEndCamera::remove_body() {
  if (auto* body = object().get<engine::RigidBody>()) engine().destroy(*body);
}

}  // namespace chapter
