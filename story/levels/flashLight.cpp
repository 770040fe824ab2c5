/*
 * Copies goFollow's position plus a world-space offset, which does not turn with goFollow, and
 * eases the rotation.
 */
#include "story/levels/flashLight.h"

#include "engine/core/Engine.h"

void flashLight::describe(engine::Describe<flashLight>& d) {
  d.NS_FIELD(goFollow).required().NS_FIELD(speed).NS_STATE(followOffset);
}

void flashLight::on_first_frame() {
  if (goFollow) followOffset = object().position() - goFollow->position();
}

void flashLight::on_after_frame() {
  if (!goFollow) return;
  object().set_position(goFollow->position() + followOffset);
  // At speed 5, a 0.02 s frame covers 5 * 0.02 = 0.1 of the remaining turn.
  object().set_rotation(engine::Quat::slerp(object().rotation(), goFollow->rotation(), speed * time().delta));
}
