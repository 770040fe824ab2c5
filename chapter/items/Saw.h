#pragma once
// The saw: a tap within reach (3 units) puts "Saw" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class Saw : public chapter::HeldItem {
 public:
  Saw() : HeldItem("Saw", false) {}
  static void describe(engine::Describe<Saw>& d);
};
