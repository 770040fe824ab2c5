#pragma once
// An energy drink: a tap within reach adds one to the drinks carried, writes
// the count into "TextBankaEnergy" when the label exists, shows the notice,
// puts the energy icon "IcoBankaEnergy" on the canvas when it is not there
// yet, and removes the can. Drinking is the icon's.
#include "chapter/items/Pickup.h"

class BankaEnergy : public chapter::Pickup {
 public:
  static void describe(engine::Describe<BankaEnergy>& d);

 protected:
  void Take() override;
};
