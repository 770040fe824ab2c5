#include "story/levels/CounterTalk.h"

namespace story {

void show_counter_line(engine::Behaviour& owner, const TwoLineSubtitle& s, Speaker who, const std::string& text,
                       bool& isDone, bool& lineShown) {
  show_speaker_line(owner, s, who == Speaker::Player, text);
  isDone = true;
  lineShown = true;
}

void close_counter_talk(const TwoLineSubtitle& s, bool& isDone, int& subN) {
  hide(s.box);
  hide(s.playerLine);
  hide(s.otherLine);
  isDone = true;
  subN = 0;
}

}  // namespace story
