/*
 * Lets the player sit down at a computer: presence at the desk and isDone decide the hint, and a
 * use gesture opens the screen. Windows98 later clears isDone, which makes the desk usable again.
 */
#include "story/levels/computerRoomSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/Trigger.h"
#include "story/player/FirstPersonController.h"

void computerRoomSystem::describe(engine::Describe<computerRoomSystem>& d) {
  d.NS_FIELD(ComputerGameOb).required()
      .NS_FIELD(PC_UI).required()
      .NS_FIELD(E).required()
      .NS_FIELD(_Trigger).required()
      .NS_STATE(promptShown)
      .NS_FIELD(isDone);
}

void computerRoomSystem::on_first_frame() {
  if (isDone) {
    log().info("ISWORKING??");
    story::show(ComputerGameOb);
  } else {
    story::hide(PC_UI);
    story::hide(ComputerGameOb);
  }
}

void computerRoomSystem::on_frame() {
  const bool inside = _Trigger && _Trigger->IsInside;
  if (inside && !isDone) {
    // promptShown limits show and hide to the frames where the state changes.
    if (!promptShown) {
      story::show(E);
      promptShown = true;
    }
  } else if (promptShown) {
    story::hide(E);
    promptShown = false;
  }
  if (inside && !isDone && input().pointer_released()) {
    // Walking stays off until Windows98::DabbRoll sets the speed back to 1.
    FirstPersonController::SpeedM = 0;
    story::hide(E);
    promptShown = false;
    story::show(PC_UI);
    isDone = true;
  }
}
