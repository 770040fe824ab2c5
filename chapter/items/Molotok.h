#pragma once
// The hammer: a tap within reach (3 units) puts "Molotok" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class Molotok : public chapter::HeldItem {
 public:
  Molotok() : HeldItem("Molotok", false) {}
  static void describe(engine::Describe<Molotok>& d);
};
