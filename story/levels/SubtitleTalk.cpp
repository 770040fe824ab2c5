/*
 * Sets and clears canSkip, which Thankyou passes to story::run_steps each frame.
 */
#include "story/levels/SubtitleTalk.h"

namespace story {

void SubtitleTalk::YouCanSkip() { canSkip = true; }

void SubtitleTalk::YouCanNotSkip() { canSkip = false; }

}  // namespace story
