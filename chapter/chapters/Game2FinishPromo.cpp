/*
 * Fills the finish screen's labels, then reveals two panels on timers, with panelsShown moving
 * from 0 to 1 to 2 to make each reveal happen once.
 */
#include "chapter/chapters/Game2FinishPromo.h"

#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "chapter/ui/ShowInfoBox.h"
#include "chapter/ui/StorePage.h"
#include "engine/core/Engine.h"

void Game2FinishPromo::on_first_frame() {
  engine::Engine& e = engine();
  chapter::set_label(e, "TextRate", VariblesGlobalText::Text30);
  chapter::set_label(e, "TextMain", VariblesGlobalText::Text31);
  chapter::set_label(e, "FinishText", VariblesGlobalText::Text29);
  if (Panel1) Panel1->set_active(false);
  if (Panel2) Panel2->set_active(false);
  panelsShown = 0;
  const char* names[2] = {"Finish1", "Finish2"};
  for (int i = 0; i < 2; ++i)
    if (engine::SceneObject* o = e.find(names[i])) music_[i] = o->get<engine::AudioSource>();
}

void Game2FinishPromo::on_frame() {
  const float dt = time().delta;
  firstPanelTime -= dt;
  if (firstPanelTime < 0 && panelsShown == 0) {
    if (Panel1) Panel1->set_active(true);
    panelsShown = 1;
  }
  // The fade runs between the two panels; a volume of 1 reaches 0 in about a second.
  if (panelsShown == 1)
    for (auto& m : music_)
      if (m) m->set_volume(m->volume() - dt);
  // Both timers run from the start, so with 18 and 28 the second panel comes 10 seconds after the
  // first. Requiring panelsShown 1 keeps that order even if the scene sets a shorter second time.
  secondPanelTime -= dt;
  if (secondPanelTime < 0 && panelsShown == 1) {
    if (Panel2) Panel2->set_active(true);
    panelsShown = 2;
  }
}

void Game2FinishPromo::ButtonMainMenu() {
  chapter::spawn_load_panel(engine());
  engine().load_scene("main");
}

void Game2FinishPromo::RateGame() { chapter::open_own_store_page(engine()); }
