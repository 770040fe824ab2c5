#pragma once
// The red key: a tap within reach (3 units) puts "KeyRed" in the player's hand and
// hides the world object until it is put down again.
// A release over the drop icon takes nothing.
#include "chapter/items/Pickup.h"

class KeyRed : public chapter::HeldItem {
 public:
  KeyRed() : HeldItem("KeyRed", true) {}
  static void describe(engine::Describe<KeyRed>& d);
};
