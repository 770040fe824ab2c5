#pragma once
// The crowbar: a tap within reach (3 units) puts "Crowbar" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class Crowbar : public chapter::HeldItem {
 public:
  Crowbar() : HeldItem("Crowbar", false) {}
  static void describe(engine::Describe<Crowbar>& d);
};
