/*
 * Guards a door with two conditions read from other objects, the villain's freedom and the tool's
 * return. on_frame moves the door, dismisses a shown line, and then handles a use gesture or the
 * automatic closing. IsDone ties these together: it is set by opening or by a spoken line, and
 * blocks both a second reaction and the closing.
 */
#include "story/levels/checkIfEverythingIsDone.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "story/levels/Collider2CheckIfAllDone.h"
#include "story/levels/DoorSwing.h"
#include "story/levels/PickUpTool.h"
#include "story/levels/SceneSwitches.h"
#include "story/levels/Thankyou.h"
#include "story/player/FirstPersonController.h"

void checkIfEverythingIsDone::describe(engine::Describe<checkIfEverythingIsDone>& d) {
  d.NS_FIELD(Text01)
      .NS_FIELD(Text02)
      .NS_FIELD(_PickUpTool).required()
      .NS_FIELD(_Thankyou).required()
      .NS_FIELD(OpeningDoorSound)
      .NS_FIELD(LockedDoorSound)
      .NS_FIELD(DoorIsLocked)
      .NS_FIELD(IsDone)
      .NS_FIELD(_Collider1).required()
      .NS_FIELD(IsLocked)
      .NS_FIELD(openAngle)
      .NS_FIELD(smooth)
      .NS_FIELD(player).required()
      .NS_STATE(closedYaw)
      .NS_FIELD(pivot).required()
      .NS_FIELD(isOpen)
      .NS_FIELD(E)
      .NS_FIELD(Subtitle)
      .NS_FIELD(PlayerTextGB)
      .NS_FIELD(InkyTextGB)
      .NS_FIELD(PlayerText)
      .NS_OP(Interact);
}

engine::Vec3 checkIfEverythingIsDone::player_position() const {
  return player ? player->position() : engine::Vec3{};
}

void checkIfEverythingIsDone::on_first_frame() { closedYaw = object().euler_angles().y; }

void checkIfEverythingIsDone::on_frame() {
  // Runs ahead of every early return so that the swing goes on whatever the player does. The
  // target is relative to the first frame's yaw: closedYaw 30 with openAngle -90 aims at -60.
  story::swing_towards(pivot, closedYaw + openAngle, smooth * time().delta);

  const bool use = input().pointer_released();
  const bool atDoor = _Collider1 && _Collider1->IsInside;

  // The next use gesture at the door dismisses the line it gave.
  if (use && atDoor && IsDone) {
    // IsDone stays set, so the same gesture cannot fall into the block below and bring the line
    // straight back.
    story::set_active(Subtitle, false);
    FirstPersonController::SpeedM = 1;
  }

  if (atDoor && !IsDone) {
    if (!use) return;
    if (!DoorIsLocked) {
      ToggleDoor(player_position());
      IsDone = true;
      return;
    }
    const bool villainFree = _Thankyou && _Thankyou->NibbetIsFree;
    // Freeing the villain clears the tool's IsDone, so a tool still in the hand or not yet put
    // back both count as missing.
    const bool toolBack = _PickUpTool && _PickUpTool->IsDone && !_PickUpTool->HasTool;
    if (villainFree && toolBack) {
      DoorIsLocked = false;  // the next use gesture opens it
      // IsDone is left false here, otherwise the next gesture would not reach the opening branch.
      return;
    }
    say(villainFree ? Text02 : Text01);
    return;
  }

  if (!atDoor && isOpen && !IsDone) ToggleDoor(player_position());
}

void checkIfEverythingIsDone::say(const std::string& line) {
  story::show_player_remark({Subtitle, PlayerText, PlayerTextGB, nullptr, InkyTextGB}, E, line);
  story::play(LockedDoorSound);
  IsDone = true;
}

void checkIfEverythingIsDone::ToggleDoor(engine::Vec3 pos) {
  openAngle = story::toggle_swing(isOpen, OpeningDoorSound, object(), pos);
}

void checkIfEverythingIsDone::Open(engine::Vec3 pos) {
  // ToggleDoor flips the state, so without this check opening an open door would close it.
  if (!isOpen) ToggleDoor(pos);
}

void checkIfEverythingIsDone::Close(engine::Vec3 pos) {
  if (isOpen) ToggleDoor(pos);
}

void checkIfEverythingIsDone::Interact() {
  if (!IsLocked) ToggleDoor(player_position());
}

std::string_view checkIfEverythingIsDone::GetDescription() { return story::door_description(IsLocked, isOpen); }
