#pragma once
// The axe: a tap within reach (3 units) puts "Axe" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class Axe : public chapter::HeldItem {
 public:
  Axe() : HeldItem("Axe", false) {}
  static void describe(engine::Describe<Axe>& d);
};
