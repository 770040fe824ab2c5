#pragma once
// The note with the door code: a tap within reach (3 units) puts "Code" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class tabcode : public chapter::HeldItem {
 public:
  tabcode() : HeldItem("Code", false) {}
  static void describe(engine::Describe<tabcode>& d);
};
