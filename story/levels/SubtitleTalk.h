#pragma once
// A story behaviour whose subtitle lines the player dismisses with the use
// gesture. Showing a line (show_line) schedules YouCanSkip 0.4 s later,
// which sets canSkip; only then does the gesture close the line, so no line
// goes before it can be read. YouCanNotSkip clears the flag (the scenes may
// call it; nothing in the game does).
//
// Each behaviour registers canSkip and the two operations itself, in its
// own describe.
#include "engine/core/Behaviour.h"

namespace story {

class SubtitleTalk : public engine::Behaviour {
 public:
  bool canSkip = false;  // the line on screen may be dismissed

  void YouCanSkip();
  void YouCanNotSkip();
};

}  // namespace story
