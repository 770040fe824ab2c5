/*
 * Plays the thank-you talk in two stages kept in SpeackN. Each frame talk_begin may open a talk
 * with the use gesture, then run_steps feeds step numbers to show_step, which shows a line or ends
 * the conversation. Stage 1 has two lines and ends by swapping Nibbet for FollowingNibbet; after
 * it the talk is the four-line one.
 */
#include "story/levels/Thankyou.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "story/levels/SceneSwitches.h"
#include "story/player/FirstPersonController.h"

void Thankyou::describe(engine::Describe<Thankyou>& d) {
  d.NS_FIELD(Text01).NS_FIELD(Text02).NS_FIELD(Text03).NS_FIELD(Text04).NS_FIELD(Text05).NS_FIELD(Text06)
      .NS_FIELD(OldNibbetTrigger).required()
      .NS_FIELD(Nibbet).required()
      .NS_FIELD(FollowingNibbet).required()
      .NS_FIELD(ThankYouTrigger).required();
  story::describe_talk_parts(d, true);
  d.NS_STATE(IsInside)
      .NS_STATE(IsDone)
      .NS_STATE(lineShown)
      .NS_STATE(dialogueStep)
      .NS_STATE(canSkip)
      .NS_STATE(SpeackN)
      .NS_STATE(NibbetIsFree)
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip);
}

void Thankyou::on_first_frame() {
  NibbetIsFree = true;
  story::set_active(OldNibbetTrigger, false);
  // Stays off until the end of the first stage, where it takes over from Nibbet.
  story::set_active(FollowingNibbet, false);
}

void Thankyou::on_trigger_enter(engine::Collider& other) { story::talk_volume_enter(other, IsDone, IsInside, E); }

void Thankyou::on_trigger_exit(engine::Collider&) { story::talk_volume_leave(IsInside, E); }

void Thankyou::on_frame() {
  const bool use = input().pointer_released();
  story::talk_begin(use, IsInside, IsDone, E, lineShown, dialogueStep);
  // In order, so that dismissing step k shows step k + 1 in the same frame.
  story::run_steps(dialogueStep, lineShown, canSkip, use, 5, [this](int k) { show_step(k); });
}

void Thankyou::show_step(int k) {
  if (SpeackN == 1) {
    switch (k) {
      case 1:
        story::set_active(OldNibbetTrigger, false);
        line(false, Text01);
        return;
      // Text02 isn't lost: it opens the later stage below.
      case 2: line(false, Text03); return;
      default:
        // The villain follows the player from here on.
        end_conversation();
        story::set_active(Nibbet, false);
        story::set_active(FollowingNibbet, true);
        story::set_active(ThankYouTrigger, false);
        return;
    }
  }
  // In the later stage step 5 is the closing one, the highest number on_frame passes to run_steps.
  switch (k) {
    case 1: line(true, Text02); return;
    case 2: line(false, Text04); return;
    case 3: line(false, Text05); return;
    case 4: line(true, Text06); return;
    default: end_conversation(); return;
  }
}

void Thankyou::line(bool byPlayer, const std::string& text) {
  story::show_talk_line(*this, subtitle(), byPlayer, text, canSkip, IsDone, lineShown);
}

// Closes either stage. SpeackN becomes 2 both times, so the swap of stage 1 isn't run again by a
// later talk, and ending the four-line talk leaves the stage as it was.
void Thankyou::end_conversation() {
  dialogueStep = 0;
  lineShown = true;
  FirstPersonController::SpeedM = 1;
  story::set_active(Subtitle, false);
  SpeackN = 2;
  IsDone = true;
  invoke("YouCanSkip", 0.4f);
}
