#pragma once
// The piece of meat: a tap within reach selects "meat". The object is not
// hidden here; the player behaviour hides "gm_meat" while it is held.
#include "chapter/items/Pickup.h"

class meat : public chapter::Pickup {
 public:
  static void describe(engine::Describe<meat>& d);

 protected:
  void Take() override;
};
