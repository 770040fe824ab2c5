#pragma once
// The nails: a tap within reach shows the notice, marks the nails as taken
// (game2_Gvozdi = 1, what the broken ladder needs with the hammer) and
// removes them.
#include "chapter/items/Pickup.h"

class Gvozi : public chapter::Pickup {
 public:
  static void describe(engine::Describe<Gvozi>& d);

 protected:
  void Take() override;
};
