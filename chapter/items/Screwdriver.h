#pragma once
// The screwdriver: taken like the other tools, with the notice that it can
// break the safe open. A release over the drop icon takes nothing.
#include "chapter/items/Pickup.h"

class Screwdriver : public chapter::HeldItem {
 public:
  Screwdriver() : HeldItem("Screwdriver", true) {}
  static void describe(engine::Describe<Screwdriver>& d);

 protected:
  void Take() override;
};
