/*
 * Holds the state changes of a counter conversation, while derived counters supply the lines.
 * After reset_talk, an entry sets IsClose, begin_talk moves subN from 0 to 1, and run_talk passes
 * the step state to run_steps with show_step as its callback. close_talk returns subN to 0.
 */
#include "story/levels/CounterTalk.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "story/levels/SceneSwitches.h"
#include "story/player/FirstPersonController.h"

namespace story {

void CounterTalk::on_trigger_enter(engine::Collider& other) {
  // Entering a spent counter leaves IsClose clear too, so begin_talk refuses as well as the hint
  // staying hidden.
  if (!is_player(other) || IsClose || IsDone) return;
  show(E);
  IsClose = true;
}

void CounterTalk::on_trigger_exit(engine::Collider& other) {
  if (!is_player(other)) return;
  IsClose = false;
  hide(E);
}

void CounterTalk::ClawdyPattySelected() {
  subN = 3;
  // The flag still describes the previous step; clearing it marks step 3 as not yet shown.
  lineShown = false;
}

void CounterTalk::reset_talk() {
  hide(E);
  hide(Subtitle);
  hide(InkyTextGameobject);
  hide(PlayerTextGB);
  hide(SitDownCollider);
  PlayerCanSit = false;
  SpeackN = 1;
  subN = 0;
  canSkip = false;
}

bool CounterTalk::begin_talk(bool use) {
  if (!use || !IsClose || IsDone) return false;
  hide(E);
  lineShown = false;
  subN = 1;
  FirstPersonController::SpeedM = 0;
  hide(TableHighlighter);
  return true;
}

void CounterTalk::run_talk(bool use, int last) {
  run_steps(subN, lineShown, canSkip, use, last, [this](int k) { show_step(k); });
}

TwoLineSubtitle CounterTalk::subtitle() const {
  return {Subtitle, PlayerText, PlayerTextGB, InkyText, InkyTextGameobject};
}

void CounterTalk::show_line(Speaker who, const std::string& text) {
  show_speaker_line(*this, subtitle(), who == Speaker::Player, text);
  // Set with the first line rather than at the end, so begin_talk cannot restart a talk already
  // under way.
  IsDone = true;
  lineShown = true;
}

void CounterTalk::close_talk() {
  hide(Subtitle);
  hide(PlayerTextGB);
  hide(InkyTextGameobject);
  IsDone = true;
  subN = 0;
}

}  // namespace story
