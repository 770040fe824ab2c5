/*
 * Shows and closes a remark whose text comes from the derived class through line() and whose half
 * of the box is fixed by the Speaker given at construction.
 */
#include "story/levels/RemarkTrigger.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "story/levels/LevelHelpers.h"
#include "story/player/FirstPersonController.h"

void RemarkTrigger::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  story::show(E);
  IsInside = true;
}

void RemarkTrigger::on_trigger_exit(engine::Collider&) {
  IsInside = false;
  story::hide(E);
}

void RemarkTrigger::on_frame() {
  if (!IsInside || !input().pointer_released()) return;
  if (!lineShown) {
    const bool by_player = who_ == Speaker::Player;
    story::hide(E);
    story::show(Subtitle);
    // Only the chosen speaker's label is written, so the other may be left empty in the scene.
    story::set_text(by_player ? PlayerText.get() : InkyText.get(), line());
    story::set_active(PlayerTextGB, by_player);
    story::set_active(InkyTextGB, !by_player);
    FirstPersonController::SpeedM = 0;
    lineShown = true;
  } else {
    story::hide(Subtitle);
    FirstPersonController::SpeedM = 1;
    // Ends the visit, so a further gesture does nothing until on_trigger_enter runs again.
    IsInside = false;
    lineShown = false;
  }
}
