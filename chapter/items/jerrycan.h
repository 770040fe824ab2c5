#pragma once
// The petrol can: taken like a tool ("jerrycan"), with the notice that the
// car must be repaired.
#include "chapter/items/Pickup.h"

class jerrycan : public chapter::HeldItem {
 public:
  jerrycan() : HeldItem("jerrycan", false) {}
  static void describe(engine::Describe<jerrycan>& d);

 protected:
  void Take() override;
};
