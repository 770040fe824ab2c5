#pragma once
// A stun-gun part: a tap within reach counts it. The first part found shows
// one notice, the second (the count now exactly 2) another that sends the
// player to the workbench; a third says nothing. The part is removed.
#include "chapter/items/Pickup.h"

class PartPistol : public chapter::Pickup {
 public:
  static void describe(engine::Describe<PartPistol>& d);

 protected:
  void Take() override;
};
