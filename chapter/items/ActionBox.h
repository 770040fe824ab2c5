#pragma once
// A box that the axe smashes ("Axe"; without it, Text18). While SoundKick is
// set (the default) the noise calls the grandmother.
#include "chapter/items/Breakable.h"

class ActionBox : public chapter::Breakable {
 public:
  bool SoundKick = true;

  ActionBox();
  static void describe(engine::Describe<ActionBox>& d);

 protected:
  bool calls_grandmother() const override { return SoundKick; }
};
