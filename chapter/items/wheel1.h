#pragma once
// The first spare wheel: taken like a tool ("wheel1"), with the notice that
// the car must be repaired.
#include "chapter/items/Pickup.h"

class wheel1 : public chapter::HeldItem {
 public:
  wheel1() : HeldItem("wheel1", false) {}
  static void describe(engine::Describe<wheel1>& d);

 protected:
  void Take() override;
};
