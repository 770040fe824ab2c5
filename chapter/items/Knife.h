#pragma once
// The knife: a tap within reach (3 units) puts "Knife" in the player's hand and
// hides the world object until it is put down again.
// A release over the drop icon takes nothing.
#include "chapter/items/Pickup.h"

class Knife : public chapter::HeldItem {
 public:
  Knife() : HeldItem("Knife", true) {}
  static void describe(engine::Describe<Knife>& d);
};
