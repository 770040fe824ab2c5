/*
 * Shows the repair notice first, then leaves the taking to HeldItem::Take.
 */
#include "chapter/items/jerrycan.h"

#include "chapter/state/VariblesGlobalText.h"

void jerrycan::describe(engine::Describe<jerrycan>& d) { chapter::describe_pickup(d, false); }

void jerrycan::Take() {
  notice(VariblesGlobalText::Text16);
  HeldItem::Take();
}
