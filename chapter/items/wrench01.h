#pragma once
// The wrench: a tap within reach (3 units) puts "wrench01" in the player's hand and
// hides the world object until it is put down again.
// A release over the drop icon takes nothing.
#include "chapter/items/Pickup.h"

class wrench01 : public chapter::HeldItem {
 public:
  wrench01() : HeldItem("wrench01", true) {}
  static void describe(engine::Describe<wrench01>& d);
};
