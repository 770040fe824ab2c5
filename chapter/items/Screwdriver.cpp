/*
 * Puts a notice in front of the ordinary taking, which stays with HeldItem::Take.
 */
#include "chapter/items/Screwdriver.h"

#include "chapter/state/VariblesGlobalText.h"

void Screwdriver::describe(engine::Describe<Screwdriver>& d) { chapter::describe_pickup(d, true); }

void Screwdriver::Take() {
  notice(VariblesGlobalText::Text21);
  HeldItem::Take();
}
