#pragma once
// The wire cutters: a tap within reach (3 units) puts "Kusachki" in the player's hand and
// hides the world object until it is put down again.
// A release over the drop icon takes nothing.
#include "chapter/items/Pickup.h"

class Kusachki : public chapter::HeldItem {
 public:
  Kusachki() : HeldItem("Kusachki", true) {}
  static void describe(engine::Describe<Kusachki>& d);
};
