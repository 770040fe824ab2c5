/*
 * Picks the notice from the count before and after the part is added: 0 to 1 shows Text9, 1 to 2
 * shows Text10, and 2 to 3 matches neither test.
 */
#include "chapter/items/PartPistol.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"

void PartPistol::describe(engine::Describe<PartPistol>& d) { chapter::describe_pickup(d); }

void PartPistol::Take() {
  const int before = VariblesGlobal::PartPistol;
  VariblesGlobal::PartPistol = before + 1;
  if (before == 0) notice(VariblesGlobalText::Text9);
  if (VariblesGlobal::PartPistol == 2) notice(VariblesGlobalText::Text10);
  remove();
}
