#pragma once
// A one-line remark volume (a box, a machine, anything the player may
// comment on): a press of the pointer in the volume shows the player's line
// and freezes walking, the next press hides it. Answers only to colliders
// tagged "Player", entering and leaving.
#include "story/levels/OneLineTrigger.h"

class BoxTrigger : public OneLineTrigger {
 public:
  BoxTrigger() : OneLineTrigger({Gesture::Press, true, true}) {}
  static void describe(engine::Describe<BoxTrigger>& d);
};
