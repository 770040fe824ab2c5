/*
 * Shows the repair notice first, then lets HeldItem::Take take the wheel.
 */
#include "chapter/items/wheel2.h"

#include "chapter/state/VariblesGlobalText.h"

void wheel2::describe(engine::Describe<wheel2>& d) { chapter::describe_pickup(d, false); }

void wheel2::Take() {
  notice(VariblesGlobalText::Text16);
  HeldItem::Take();
}
