/*
 * Drives a computer's desktop and the video that replaces it. DabbRoll swaps the objects, locks
 * the door and sets waitingForLeave; on_frame then watches the desk volume of computerRoomSystem
 * and, once it is empty, clears that class's isDone so the desk takes a new use.
 */
#include "story/levels/Windows98.h"

#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Trigger.h"
#include "story/levels/computerRoomSystem.h"
#include "story/player/FirstPersonController.h"

void Windows98::describe(engine::Describe<Windows98>& d) {
  d.NS_FIELD(_computerRoomSystem).required()
      .NS_FIELD(NormalComputer).required()
      .NS_FIELD(ComputerWithVid).required()
      .NS_FIELD(_SmartDoor).required()
      .NS_FIELD(windowsUI).required()
      .NS_FIELD(ErrorUI).required()
      .NS_FIELD(ErrorSound)
      .NS_FIELD(ClickSound)
      .NS_FIELD(videoShown)
      .NS_STATE(waitingForLeave)
      .NS_OP(Error)
      .NS_OP(Skip)
      .NS_OP(DabbRoll)
      .NS_OP(UnlockDoor);
}

void Windows98::on_first_frame() {
  // Only matching flags set the scene up here: both true shows the video, both false the desktop.
  // If they differ, the objects stay as the scene has them.
  const bool used = _computerRoomSystem && _computerRoomSystem->isDone;
  if (used && videoShown) {
    story::hide(NormalComputer);
    story::show(ComputerWithVid);
    story::hide(windowsUI);
  } else if (!used && !videoShown) {
    story::show(NormalComputer);
    story::hide(ComputerWithVid);
  }
}

void Windows98::on_frame() {
  if (!waitingForLeave || !_computerRoomSystem) return;
  const Trigger* desk = _computerRoomSystem->_Trigger.get();
  if (desk && desk->IsInside) return;
  // Away from the desk: the screen closes with its desktop back, and the
  // next use at the desk opens it again.
  waitingForLeave = false;
  story::hide(_computerRoomSystem->PC_UI);
  story::show(windowsUI);
  _computerRoomSystem->isDone = false;
}

void Windows98::Error() { story::show(ErrorUI); }

void Windows98::Skip() {
  story::hide(ErrorUI);
  invoke("Error", 10.0f);
  story::play(ClickSound);
}

void Windows98::DabbRoll() {
  story::hide(NormalComputer);
  story::show(ComputerWithVid);
  // Using the desk set the speed to 0. Without this the player could not walk away, and on_frame
  // would keep waiting for him to leave.
  FirstPersonController::SpeedM = 1;
  story::hide(windowsUI);
  if (_SmartDoor) _SmartDoor->DoorIsLocked = true;
  // The timer runs from the start of the video, wherever the player is.
  invoke("UnlockDoor", 30.0f);
  videoShown = true;
  waitingForLeave = true;
}

void Windows98::UnlockDoor() {
  if (_SmartDoor) _SmartDoor->DoorIsLocked = false;
}
