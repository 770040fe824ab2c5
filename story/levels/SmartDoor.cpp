/*
 * Turns a hinge towards a target angle and decides when that target changes. ToggleDoor is the
 * single place that sets a new target, whether the request comes from the pointer in the door's
 * volume, Interact, Open, Close or closeDoor; on_frame then does the turning over the following
 * frames.
 */
#include "story/levels/SmartDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "story/levels/Collider1.h"
#include "story/levels/DoorSwing.h"
#include "story/levels/SceneSwitches.h"

void SmartDoor::describe(engine::Describe<SmartDoor>& d) {
  d.NS_FIELD(DoorHighlighter)
      .NS_FIELD(OpeningDoorSound)
      .NS_FIELD(LockedDoorSound)
      .NS_FIELD(DoorIsLocked)
      .NS_FIELD(IsDone)
      .NS_FIELD(_Collider1)
      .NS_FIELD(IsLocked)
      .NS_FIELD(targetAngle)
      .NS_FIELD(smooth)
      .NS_FIELD(player).required()
      .NS_STATE(startAngle)
      .NS_FIELD(pivot).required()
      .NS_FIELD(isOpen)
      .NS_OP(closeDoor)
      .NS_OP(Interact);
}

engine::Vec3 SmartDoor::player_position() const { return player ? player->position() : engine::Vec3{}; }

// Target angles are relative to the yaw the door was placed with: a door at 180 degrees with a
// target of 90 swings towards 270.
void SmartDoor::on_first_frame() { startAngle = object().euler_angles().y; }

void SmartDoor::on_frame() {
  // Runs before the early returns, so a door without a volume still moves.
  story::swing_towards(pivot, startAngle + targetAngle, smooth * time().delta);

  if (!_Collider1) return;
  if (_Collider1->IsInside && !IsDone) {
    if (!input().pointer_released()) return;
    if (!DoorIsLocked) {
      ToggleDoor(player_position());
      IsDone = true;
      story::set_active(DoorHighlighter, false);
    } else {
      // IsDone stays false here, so each further try plays the locked sound again.
      log().info("DoorIsLocked");
      story::play(LockedDoorSound);
    }
    return;
  }
  if (!_Collider1->IsInside && isOpen && !IsDone) ToggleDoor(player_position());
}

void SmartDoor::ToggleDoor(engine::Vec3 pos) {
  targetAngle = story::toggle_swing(isOpen, OpeningDoorSound, object(), pos);
}

void SmartDoor::Open(engine::Vec3 pos) {
  // ToggleDoor flips the state, so without this test opening an open door would shut it.
  if (!isOpen) ToggleDoor(pos);
}

void SmartDoor::Close(engine::Vec3 pos) {
  if (isOpen) ToggleDoor(pos);
}

// Checks neither lock.
void SmartDoor::closeDoor() { ToggleDoor(player_position()); }

void SmartDoor::Interact() {
  if (!IsLocked) ToggleDoor(player_position());
}

std::string_view SmartDoor::GetDescription() { return story::door_description(IsLocked, isOpen); }
