#pragma once
// The big piece of meat: a tap within reach with the knife held (otherwise
// the notice that a knife is needed) plays the put-down sound and moves the
// piece "gm_meat" to 1 unit below the big meat. It can be cut again; the same
// piece moves there again.
#include "chapter/items/Pickup.h"

class meatbig : public chapter::Pickup {
 public:
  static void describe(engine::Describe<meatbig>& d);

 protected:
  bool gate() const override;
  void refuse() override;
  void Take() override;
};
