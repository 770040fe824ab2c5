#pragma once
// A barrel that the axe smashes ("Axe"; without it, Text18). While SoundKick
// is set (the default) the noise calls the grandmother.
#include "chapter/items/Breakable.h"

class ActionBochka : public chapter::Breakable {
 public:
  bool SoundKick = true;

  ActionBochka();
  static void describe(engine::Describe<ActionBochka>& d);

 protected:
  bool calls_grandmother() const override { return SoundKick; }
};
