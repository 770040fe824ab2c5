#pragma once
// A wall that the hammer breaks ("Molotok"; without it, Text15). The noise
// always calls the grandmother.
#include "chapter/items/Breakable.h"

class WallBreak : public chapter::Breakable {
 public:
  WallBreak();
  static void describe(engine::Describe<WallBreak>& d);
};
