/*
 * Shows the repair notice first, then leaves the taking to HeldItem::Take.
 */
#include "chapter/items/wheel1.h"

#include "chapter/state/VariblesGlobalText.h"

void wheel1::describe(engine::Describe<wheel1>& d) { chapter::describe_pickup(d, false); }

void wheel1::Take() {
  notice(VariblesGlobalText::Text16);
  HeldItem::Take();
}
