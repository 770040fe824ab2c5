#pragma once
// The dark key: a tap within reach (3 units) puts "KeyDark" in the player's hand and
// hides the world object until it is put down again.
// A release over the drop icon takes nothing.
#include "chapter/items/Pickup.h"

class KeyDark : public chapter::HeldItem {
 public:
  KeyDark() : HeldItem("KeyDark", true) {}
  static void describe(engine::Describe<KeyDark>& d);
};
