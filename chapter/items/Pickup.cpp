/*
 * Runs the tap for the derived pickups: a press that passes the gate is accepted, and a confirmed
 * release calls Take. The base does not test the gate again at the release, so changing the held
 * item in between does not stop Take.
 */
#include "chapter/items/Pickup.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

namespace chapter {

void Pickup::on_first_frame() {
  tap.find_player(engine());
  set_up();
}

void Pickup::on_pointer_down() {
  if (!tap.pressed(object(), reach())) return;
  if (gate())
    tap.accept(time().clock);
  else
    refuse();
}

void Pickup::on_pointer_up() {
  // Updated on each release of a guarded item, even one that turns out not to be a tap.
  if (guards_drop_icon()) overDropIcon = released_over_drop_icon(engine());
  if (tap.released(object(), reach(), time().clock, guards_drop_icon() && overDropIcon)) Take();
}

void Pickup::select(const std::string& name) { VariblesGlobal::SelectObject = name; }

void Pickup::hide() { object().set_active(false); }

void Pickup::remove() { engine().destroy(object()); }

void Pickup::notice(const std::string& text) { ShowInfoBox(engine(), text); }

void HeldItem::Take() {
  select(selection_);
  hide();
}

}  // namespace chapter
