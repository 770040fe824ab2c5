/*
 * Runs one locked-door line as a small state machine, polled each frame. While subN is 0 it waits
 * for a pointer release inside the volume; then subN becomes 1, walking freezes through the shared
 * SpeedM, and the line appears in that same frame. A later release, once canSkip is set, closes
 * the line and restores SpeedM.
 */
#include "story/levels/exitingTheWearhouse.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/collider3ExitingDoor.h"
#include "story/player/FirstPersonController.h"

void exitingTheWearhouse::describe(engine::Describe<exitingTheWearhouse>& d) {
  d.NS_FIELD(Text01)
      .NS_FIELD(E).required()
      .NS_FIELD(PlayerTextGB).required()
      .NS_FIELD(OtherTextGB).required()
      .NS_FIELD(PlayerText).required()
      .NS_FIELD(Subtitle).required()
      .NS_STATE(subN)
      .NS_STATE(lineShown)
      .NS_STATE(canSkip)
      .NS_STATE(IsDone)
      .NS_FIELD(LockedDoorSound)
      .NS_FIELD(_Collider1).required()
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip);
}

void exitingTheWearhouse::on_frame() {
  const bool use = input().pointer_released();
  if (use && !IsDone && _Collider1 && _Collider1->IsInside) {
    story::play(LockedDoorSound);
    story::hide(E);
    lineShown = false;
    subN = 1;
    FirstPersonController::SpeedM = 0;
    IsDone = true;
  }
  if (subN != 1) return;
  // The release that opens the line cannot also close it, because this branch takes that frame.
  if (!lineShown) {
    story::show_line(*this, PlayerText, Text01, Subtitle, PlayerTextGB, OtherTextGB);
    lineShown = true;
  } else if (use && canSkip) {
    lineShown = false;
    canSkip = false;
    FirstPersonController::SpeedM = 1;
    story::hide(Subtitle);
    subN = 0;
    if (_Collider1) _Collider1->IsInside = false;
  }
}
