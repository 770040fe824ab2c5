/*
 * Runs the look first and the walk second, so the walk follows this frame's heading. The look
 * needs only the head, and the walk needs an enabled character mover; either works without the
 * other. lastBody_ and lastHead_ carry the look's result to the next frame, where a difference
 * means something else turned the player.
 */
#include "chapter/actors/PlayerMover.h"

#include "chapter/actors/FixedTouchField.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"

void PlayerMover::describe(engine::Describe<PlayerMover>& d) {
  d.NS_FIELD(walkSpeed)
      .NS_FIELD(gravity)
      .NS_FIELD(touchLookScale)
      .NS_FIELD(axisLookScale)
      .NS_FIELD(head)
      .required()
      .NS_FIELD(lookArea)
      .NS_STATE(fallSpeed);
}

void PlayerMover::on_first_frame() {
  mover_ = object().get<engine::CharacterMover>();
  if (!mover_) log().error("PlayerMover on " + object().path() + " has no character mover: the player cannot walk");
  if (head) {
    mouseLook.Init(object(), *head);
    lastBody_ = object().local_rotation();
    lastHead_ = head->local_rotation();
  }
  // The look area belongs to the level's HUD, beside the rig.
  if (!lookArea)
    if (engine::SceneObject* area = engine().find("LookArea")) lookArea = area->get<FixedTouchField>();
}

void PlayerMover::on_frame() {
  const float dt = time().delta;
  if (head) {
    engine::Vec2 look{input().axis("Mouse X") * axisLookScale, input().axis("Mouse Y") * axisLookScale};
    if (lookArea) {
      // A drag of 10 pixels adds 5 look units, which a sensitivity of 0.4 turns into 2 degrees.
      look.x += lookArea->TouchDist.x * touchLookScale;
      look.y += lookArea->TouchDist.y * touchLookScale;
    }
    mouseLook.LookAxis = look;
    // Turned by someone else since the last frame (a teleport, a respawn, a
    // scripted camera): the look carries on from there instead of snapping back.
    if (object().local_rotation() != lastBody_ || head->local_rotation() != lastHead_) mouseLook.Init(object(), *head);
    mouseLook.LookRotation(object(), *head, input(), dt);
    // Read back from the objects because the comparison above is exact, and smoothing leaves them
    // short of the targets.
    lastBody_ = object().local_rotation();
    lastHead_ = head->local_rotation();
  }
  if (!mover_ || !mover_->collider_enabled) return;
  engine::Vec3 move{};
  // Hiding stops only the horizontal part; gravity below still applies.
  if (VariblesGlobal::PlayerHide != 1) {
    const float speed = walkSpeed + VariblesGlobal::EnergySpeed;
    engine::Vec3 forward = object().forward();
    engine::Vec3 right = object().right();
    forward.y = right.y = 0;
    move = (forward * input().axis("Vertical") + right * input().axis("Horizontal")) * speed;
  }
  fallSpeed = mover_->grounded() ? 0 : fallSpeed + gravity * dt;
  // On the ground this is -1, a steady push that keeps the body in contact; in the air, a first
  // frame of 0.02 s gives about -0.2.
  move.y = -fallSpeed - (mover_->grounded() ? 1.f : 0.f);
  mover_->move(move * dt);
}
