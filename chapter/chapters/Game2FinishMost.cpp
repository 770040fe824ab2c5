/*
 * Ends chapter 2 by the bridge when the player enters the zone.
 */
#include "chapter/chapters/Game2FinishMost.h"

#include "chapter/flow/AdFront.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void Game2FinishMost::on_first_frame() {
  // The override must call the base, which hides the renderer.
  EscapeZone::on_first_frame();
  player = engine().find("FPSController");
}

void Game2FinishMost::entered(engine::Collider&) {
  // start_ending compares this value when an ending begins.
  VariblesGlobal::game2_Final = 1;
  chapter::record_escape(engine(), VariblesGlobal::Achievement2, 2);
  chapter::showinters(engine());
  engine().load_scene("ending2");
}
