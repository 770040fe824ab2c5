/*
 * Sets game2_Gvozdi to 1 rather than counting, so taking further nails would leave it unchanged.
 */
#include "chapter/items/Gvozi.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"

void Gvozi::describe(engine::Describe<Gvozi>& d) { chapter::describe_pickup(d); }

void Gvozi::Take() {
  notice(VariblesGlobalText::Text45);
  VariblesGlobal::game2_Gvozdi = 1;
  remove();
}
