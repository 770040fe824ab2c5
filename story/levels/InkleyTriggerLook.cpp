/*
 * The trigger events only set IsClose; on_frame turns that flag into a gradual change of Weight
 * and hands Weight to the constraint.
 */
#include "story/levels/InkleyTriggerLook.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/AimConstraint.h"

void InkleyTriggerLook::describe(engine::Describe<InkleyTriggerLook>& d) {
  d.NS_FIELD(IkTargeter).required().NS_FIELD(speedLooking).NS_STATE(Weight).NS_STATE(IsClose);
}

void InkleyTriggerLook::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag("Player")) IsClose = true;
}

void InkleyTriggerLook::on_trigger_exit(engine::Collider& other) {
  if (other.object().compare_tag("Player")) IsClose = false;
}

void InkleyTriggerLook::on_frame() {
  if (IkTargeter) IkTargeter->set_weight(Weight);
  const float step = speedLooking * time().delta;
  if (IsClose) {
    // The limits are tested before the step, so Weight can end up to one step above 1.1 or below
    // 0. At speed 1 with 0.02 s frames it stops rising somewhere below 1.12.
    if (Weight < 1.1f) Weight += step;
  } else if (Weight > 0) {
    Weight -= step;
  }
}
