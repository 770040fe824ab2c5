#pragma once
// The canoe paddle: a tap within reach (3 units) puts "canoePaddle" in the player's hand and
// hides the world object until it is put down again.
#include "chapter/items/Pickup.h"

class canoePaddle : public chapter::HeldItem {
 public:
  canoePaddle() : HeldItem("canoePaddle", false) {}
  static void describe(engine::Describe<canoePaddle>& d);
};
