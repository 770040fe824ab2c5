/*
 * Swaps one board for another: the loose board is looked up and hidden at set-up, then shown when
 * this one is sawn.
 */
#include "chapter/items/Wood.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/Engine.h"

void Wood::describe(engine::Describe<Wood>& d) {
  chapter::describe_pickup(d);
  d.NS_STATE(looseBoard).looks_up("gm_wood");
}

bool Wood::gate() const { return VariblesGlobal::SelectObject == "Saw"; }

void Wood::refuse() { notice(VariblesGlobalText::Text8); }

void Wood::set_up() {
  looseBoard = engine().find("gm_wood");
  if (looseBoard) looseBoard->set_active(false);
}

void Wood::Take() {
  if (looseBoard) looseBoard->set_active(true);
  // Comes last, because this board is destroyed at once.
  engine().destroy_immediate(object());
}
