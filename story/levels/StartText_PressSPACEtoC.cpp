/*
 * Holds the player on the story screen behind two latches: CanSkip, set by a delayed call, and
 * skipHintShown, which keeps the hint from being switched on again every frame.
 */
#include "story/levels/StartText_PressSPACEtoC.h"

#include "engine/core/Engine.h"
#include "services/platform/PlatformHub.h"

void StartText_PressSPACEtoC::on_first_frame() {
  CanSkip = false;
  if (SkipUI) SkipUI->set_active(false);
  invoke("CanBeSkipd", 2.0f);
}

void StartText_PressSPACEtoC::on_frame() {
  // A release before the 2 s are up isn't read: one at 1.5 s does nothing.
  if (!CanSkip) return;
  if (!skipHintShown) {
    if (SkipUI) SkipUI->set_active(true);
    skipHintShown = true;
  }
  if (input().pointer_released()) StartTheGame();
}

void StartText_PressSPACEtoC::CanBeSkipd() { CanSkip = true; }

void StartText_PressSPACEtoC::StartTheGame() { engine().load_scene("SampleScene"); }

void StartText_PressSPACEtoC::moreggamee() {
  if (auto* hub = engine().system<services::PlatformHub>())
    hub->open_other_game_page();
  else
    log().warning("StartText_PressSPACEtoC: no platform services in this run; the store page is not opened");
}
