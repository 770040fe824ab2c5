#pragma once
// The loose board (cut by the saw from the board of `Wood`): a tap within 5
// units selects "Wood". The player behaviour hides "gm_wood" while it is held.
#include "chapter/items/Pickup.h"

class WoodGM : public chapter::Pickup {
 public:
  static void describe(engine::Describe<WoodGM>& d);

 protected:
  float reach() const override { return 5; }
  void Take() override;
};
