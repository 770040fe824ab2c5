/*
 * Hands BangSound to story::play on each Bang; the field is registered as required.
 */
#include "story/levels/SmashSoundWithAnimation.h"

#include "story/levels/LevelHelpers.h"

void SmashSoundWithAnimation::describe(engine::Describe<SmashSoundWithAnimation>& d) {
  d.NS_FIELD(BangSound).required().NS_OP(Bang);
}

void SmashSoundWithAnimation::Bang() { story::play(BangSound); }
