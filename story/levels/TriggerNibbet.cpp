/*
 * Runs a caged character's talk, or his release when the player has the tool. The volume callbacks
 * maintain IsInside, talk_begin gets it together with the use gesture, and dialogueStep then
 * carries the talk from line to line. The release works through the same step 1 but swaps scene
 * objects instead of showing text, and leaves two delayed calls behind.
 */
#include "story/levels/TriggerNibbet.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "story/levels/PickUpTool.h"
#include "story/levels/SceneSwitches.h"
#include "story/player/FirstPersonController.h"

// The NS_OP entries SetAnimOff and TThankYou are also the names free_villain passes to invoke as
// strings, so a rename has to keep both in step.
void TriggerNibbet::describe(engine::Describe<TriggerNibbet>& d) {
  d.NS_FIELD(Text01).NS_FIELD(Text02).NS_FIELD(Text03).NS_FIELD(Text04).NS_FIELD(Text05).NS_FIELD(Text06).NS_FIELD(Text07)
      .NS_FIELD(_PickUpTool).required()
      .NS_FIELD(Thankyou).required()
      .NS_FIELD(NormalNibbet).required()
      .NS_FIELD(AnimNibbet).required()
      .NS_FIELD(oldLock).required()
      .NS_FIELD(oldDoor).required()
      .NS_FIELD(newLock).required()
      .NS_FIELD(newDoor).required()
      .NS_FIELD(ShatterSound).required()
      .NS_FIELD(ToolAnimation).required()
      .NS_FIELD(E).required()
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(PlayerText).required()
      .NS_FIELD(PlayerTextGB).required()
      .NS_FIELD(InkyText).required()
      .NS_FIELD(InkyTextGB).required()
      .NS_STATE(IsInside)
      .NS_STATE(IsDone)
      .NS_STATE(lineShown)
      .NS_STATE(dialogueStep)
      .NS_STATE(canSkip)
      .NS_STATE(visitPhase)
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip)
      .NS_OP(SetAnimOff)
      .NS_OP(TThankYou);
}

bool TriggerNibbet::has_tool() const { return _PickUpTool && _PickUpTool->HasTool; }

void TriggerNibbet::on_trigger_enter(engine::Collider& other) { story::talk_volume_enter(other, IsDone, IsInside, E); }

void TriggerNibbet::on_trigger_exit(engine::Collider&) { story::talk_volume_leave(IsInside, E); }

void TriggerNibbet::on_frame() {
  const bool use = input().pointer_released();

  story::talk_begin(use, IsInside, IsDone, E, lineShown, dialogueStep);

  // Carrying the tool leads to the release in either visit phase. Without it, phase 1 gives the
  // first line, while phase 2 matches neither branch and shows nothing.
  if (dialogueStep == 1 && !lineShown) {
    if (visitPhase == 1 && !has_tool()) {
      line(true, Text01);
      IsDone = true;
    } else if (has_tool() && !IsDone) {
      free_villain();
    }
  }

  // In order, so that dismissing step k shows step k + 1 in the same frame;
  // step 1's line (or the freeing) is shown above.
  story::run_steps(dialogueStep, lineShown, canSkip, use, 8, [this](int k) {
    switch (k) {
      case 1: break;
      case 2: line(false, Text02); break;
      case 3: line(false, Text03); break;
      case 4: line(true, Text04); break;
      case 5: line(false, Text05); break;
      case 6: line(true, Text06); break;
      case 7: line(false, Text07); break;
      default:
        // Step 8 has no line: it is reached by dismissing Text07, gives walking back and moves to
        // phase 2, so the talk cannot start over.
        dialogueStep = 0;
        FirstPersonController::SpeedM = 1;
        story::set_active(Subtitle, false);
        visitPhase = 2;
        IsDone = true;
        break;
    }
  });
}

// Swaps the closed cage for the broken one and the caged figure for the freed one in a single
// frame, so the two sets are not seen together.
void TriggerNibbet::free_villain() {
  if (ToolAnimation) ToolAnimation->set_bool("Hit", true);
  invoke("SetAnimOff", 0.2f);
  // No text appears here, but the flag must be set: dialogueStep is still 1, and the step 1 block
  // in on_frame is entered only while lineShown is false.
  lineShown = true;
  FirstPersonController::SpeedM = 1;
  story::play(ShatterSound);
  log().info("Break lock");
  IsDone = true;
  story::set_active(oldDoor, false);
  story::set_active(oldLock, false);
  story::set_active(newDoor, true);
  story::set_active(newLock, true);
  story::set_active(NormalNibbet, false);
  story::set_active(AnimNibbet, true);
  // Counted from the blow, the tool's "Hit" ends at 0.2 s and the thanks switch on at 1.0 s, 0.8 s
  // later.
  invoke("TThankYou", 1.0f);
  // The tool may now be put back in its place.
  if (_PickUpTool) _PickUpTool->IsDone = false;
}

void TriggerNibbet::line(bool byPlayer, const std::string& text) {
  story::show_talk_line(*this, subtitle(), byPlayer, text, canSkip, IsDone, lineShown);
}

void TriggerNibbet::SetAnimOff() {
  if (ToolAnimation) ToolAnimation->set_bool("Hit", false);
}

void TriggerNibbet::TThankYou() { story::set_active(Thankyou, true); }
