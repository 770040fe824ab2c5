#pragma once
// The second spare wheel: taken like a tool ("wheel2"), with the notice that
// the car must be repaired.
#include "chapter/items/Pickup.h"

class wheel2 : public chapter::HeldItem {
 public:
  wheel2() : HeldItem("wheel2", false) {}
  static void describe(engine::Describe<wheel2>& d);

 protected:
  void Take() override;
};
