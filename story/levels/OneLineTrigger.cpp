/*
 * Toggles a one-line remark with a single gesture, using IsInside as the permission and lineShown
 * as the step. The trigger callbacks grant and withdraw the permission; on_frame shows the line,
 * then closes it.
 */
#include "story/levels/OneLineTrigger.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "story/levels/LevelHelpers.h"
#include "story/player/FirstPersonController.h"

using story::hide;
using story::show;

void OneLineTrigger::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  // Where the rule is set, a repeated entry does not bring the hint back.
  if (rules_.enterOnlyWhenOutside && IsInside) return;
  show(E);
  IsInside = true;
}

void OneLineTrigger::on_trigger_exit(engine::Collider& other) {
  if (rules_.exitNeedsPlayerTag && !other.object().compare_tag("Player")) return;
  IsInside = false;
  hide(E);
}

void OneLineTrigger::on_frame() {
  const bool gesture =
      rules_.gesture == Gesture::Press ? input().pointer_pressed() : input().pointer_released();
  if (!gesture || !IsInside) return;
  if (!lineShown) {
    story::show_player_remark({Subtitle, PlayerText, PlayerTextGB, nullptr, InkyTextGB}, E, Text01);
    lineShown = true;
  } else {
    hide(Subtitle);
    FirstPersonController::SpeedM = 1;
    // Withdrawing the permission here keeps the next gesture from reopening the line on the spot.
    IsInside = false;
    lineShown = false;
  }
}
