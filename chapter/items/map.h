#pragma once
// The map: a tap within reach (3 units) puts "map" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class map : public chapter::HeldItem {
 public:
  map() : HeldItem("map", false) {}
  static void describe(engine::Describe<map>& d);
};
