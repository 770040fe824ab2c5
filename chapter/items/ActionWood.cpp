/*
 * Mends the hole through overrides of Pickup: set_up finds and hides the board, gate requires
 * "Wood" in hand, and Take swaps the hole's mesh for the board.
 */
#include "chapter/items/ActionWood.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

void ActionWood::describe(engine::Describe<ActionWood>& d) {
  chapter::describe_pickup(d);
  d.NS_STATE(laidBoard).looks_up("set_wood");
}

void ActionWood::on_pointer_down() {
  // Logged before the base class handles the press, so a press that leads to nothing shows up too.
  log().info("CLICK");
  Pickup::on_pointer_down();
}

bool ActionWood::gate() const { return VariblesGlobal::SelectObject == "Wood"; }

void ActionWood::set_up() {
  // Take works through this stored reference, so the board is looked up before it is hidden.
  laidBoard = engine().find("set_wood");
  if (laidBoard) laidBoard->set_active(false);
  else log().error("ActionWood on " + object().path() + ": no board \"set_wood\" in the scene");
}

void ActionWood::Take() {
  VariblesGlobal::SelectObject.clear();
  // Only the mesh is switched off here; the object itself is not deactivated.
  if (auto* r = object().get<engine::Renderer>()) r->set_enabled(false);
  if (laidBoard) laidBoard->set_active(true);
}
