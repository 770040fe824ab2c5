#pragma once
// The green key: a tap within reach (3 units) puts "KeyGreen" in the player's hand and
// hides the world object until it is put down again.
// A release over the drop icon takes nothing.
#include "chapter/items/Pickup.h"

class KeyGreen : public chapter::HeldItem {
 public:
  KeyGreen() : HeldItem("KeyGreen", true) {}
  static void describe(engine::Describe<KeyGreen>& d);
};
