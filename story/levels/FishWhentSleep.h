#pragma once
// The remark at the sleeping fish: like BoxTrigger, but used with the use
// gesture (a release of the pointer), and any collider leaving the volume
// counts as the player leaving it.
#include "story/levels/OneLineTrigger.h"

class FishWhentSleep : public OneLineTrigger {
 public:
  FishWhentSleep() : OneLineTrigger({Gesture::Release, false, false}) {}
  static void describe(engine::Describe<FishWhentSleep>& d);
};
