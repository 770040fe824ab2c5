/*
 * Adds a one-time notice to the held-item take; the flag lives in the object, which is hidden
 * rather than destroyed.
 */
#include "chapter/items/Pistol.h"

#include "chapter/state/VariblesGlobalText.h"

void Pistol::describe(engine::Describe<Pistol>& d) {
  chapter::describe_pickup(d, true);
  d.NS_STATE(noticeShown);
}

void Pistol::Take() {
  HeldItem::Take();
  if (noticeShown == 0) {
    noticeShown = 1;
    notice(VariblesGlobalText::Text3);
  }
}
