#pragma once
// A stun-gun charge: a tap within reach adds one to Ammo, writes the count
// into "IcoBulletText" when the label exists, shows the notice and removes
// the charge.
#include "chapter/items/Pickup.h"

class Battery : public chapter::Pickup {
 public:
  static void describe(engine::Describe<Battery>& d);

 protected:
  void Take() override;
};
