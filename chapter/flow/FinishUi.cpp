/*
 * Gives the finish screens their two button operations; the way to the menu puts up the loading
 * panel before it asks for the scene.
 */
#include "chapter/flow/FinishUi.h"

#include "chapter/flow/AdFront.h"
#include "chapter/ui/StorePage.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void FinishUi::describe(engine::Describe<FinishUi>& d) {
  d.NS_OP(ButtonMainMenu).leads_out().NS_OP(RateGame).looks_up("Canvas").spawns("UI/PanelLoad").loads("main");
}

void FinishUi::ButtonMainMenu() {
  chapter::spawn_load_panel(engine());
  engine().load_scene("main");
}

void FinishUi::RateGame() { chapter::open_own_store_page(engine()); }
