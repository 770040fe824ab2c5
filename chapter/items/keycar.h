#pragma once
// The car key: a tap within reach (3 units) puts "keycar" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class keycar : public chapter::HeldItem {
 public:
  keycar() : HeldItem("keycar", false) {}
  static void describe(engine::Describe<keycar>& d);
};
