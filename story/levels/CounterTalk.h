#pragma once
// The talk at a restaurant counter (the first level's and the third's):
// the cashier and the player take turns in the two halves of the subtitle
// box, and a stage of the talk ends with the box closed and the counter
// spent until something re-arms it.
#include <string>

#include "story/levels/LevelHelpers.h"

namespace story {

enum class Speaker { Cashier, Player };

// Shows the speaker's line (show_line: dismissable 0.4 s later) and marks
// the counter used and the step's line up.
void show_counter_line(engine::Behaviour& owner, const TwoLineSubtitle& s, Speaker who, const std::string& text,
                       bool& isDone, bool& lineShown);

// Ends a stage: the box and both lines hide, the counter stays used, and no
// step runs until the next begins.
void close_counter_talk(const TwoLineSubtitle& s, bool& isDone, int& subN);

}  // namespace story
