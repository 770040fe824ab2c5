/*
 * Runs the counter talk as numbered steps. Each frame one pointer release is read and given first
 * to begin_talk, which may open a talk, then to run_talk, which moves through it; show_step turns
 * a step number into a line or a scene change for the current stage, SpeackN. The closing step of
 * either stage goes through end_conversation, which gives the seat and walking back.
 */
#include "story/levels/TableCollider.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "story/levels/BubbleParticles.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SceneSwitches.h"
#include "story/player/FirstPersonController.h"

void TableCollider::describe(engine::Describe<TableCollider>& d) {
  d.NS_FIELD(Text01)
      .NS_FIELD(Text02)
      .NS_FIELD(Text03)
      .NS_FIELD(Text05)
      .NS_FIELD(Text06)
      .NS_FIELD(Text07)
      .NS_FIELD(Text08)
      .NS_FIELD(Text09)
      .NS_FIELD(Text10)
      .NS_FIELD(Highlighter)
      .NS_FIELD(DoorHighlighter)
      .NS_FIELD(TableHighlighter)
      .NS_FIELD(PlayerWantToExitt)
      .NS_FIELD(Particel)
      .NS_FIELD(_BubbleParticles)
      .NS_FIELD(WarehouseTrigger)
      .NS_FIELD(E)
      .NS_FIELD(InkyTextGameobject)
      .NS_FIELD(ListUI)
      .NS_FIELD(SitDownCollider)
      .NS_FIELD(PlayerTextGB)
      .NS_FIELD(Subtitle)
      .NS_FIELD(PlayerText)
      .NS_FIELD(InkyText)
      .NS_STATE(IsClose)
      .NS_STATE(IsDone)
      .NS_STATE(SpeackN)
      .NS_STATE(subN)
      .NS_STATE(PlayerCanSit)
      .NS_STATE(lineShown)
      .NS_STATE(canSkip)
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip)
      .NS_OP(ClawdyPattySelected)
      .NS_OP(CanGoToWerehouse);
}

using story::set_active;

// Puts the scene's objects into their state before the order, whatever the scene had them at. The
// exit block, the order list, the seat highlight and the warehouse trigger come on later, each
// from its own step of the talk.
void TableCollider::on_first_frame() {
  set_active(TableHighlighter, true);
  set_active(DoorHighlighter, false);
  set_active(Highlighter, false);
  set_active(PlayerWantToExitt, false);
  if (_BubbleParticles) _BubbleParticles->TriggerBubbles();
  set_active(WarehouseTrigger, false);
  set_active(ListUI, false);
  reset_talk();
}

void TableCollider::on_trigger_enter(engine::Collider& other) {
  if (story::is_player(other)) log().info("PlayerInside");
  CounterTalk::on_trigger_enter(other);
}

void TableCollider::on_frame() {
  // Showing the pointer cursor: a phone has none to show, and the desktop
  // window frees its cursor by itself while a menu such as the order list is
  // open, so there is nothing to do here.
  const bool use = input().pointer_released();

  // Has to come before run_talk, so that a talk opened in stage 2 already counts as stage 3 when
  // its first line is chosen.
  if (begin_talk(use)) {
    if (_BubbleParticles) _BubbleParticles->object().set_active(false);
    set_active(Particel, false);
    // Stage 2 has no lines: the short stand-up touch that left the counter
    // there meant the send-off, so the conversation is that of stage 3.
    if (SpeackN == 2) SpeackN = 3;
  }

  // 7 is the closing step of stage 3, the longer talk; stage 1 closes at step 5 and ignores higher
  // numbers.
  run_talk(use, 7);
}

void TableCollider::show_step(int k) {
  if (SpeackN == 1) {
    switch (k) {
      case 1:
        show_line(Speaker::Cashier, Text01);
        set_active(PlayerWantToExitt, true);
        break;
      case 2:
        // The order list: no line, so only ClawdyPattySelected moves on.
        FirstPersonController::CamSpeedM = 0;
        // No show_line call is made in this step, so lineShown and IsDone are set by hand.
        lineShown = true;
        set_active(ListUI, true);
        set_active(Subtitle, false);
        set_active(PlayerTextGB, false);
        IsDone = true;
        break;
      case 3:
        // Counterpart of the CamSpeedM = 0 in step 2; the two steps must be kept as a pair.
        story::release_look(*this);
        set_active(ListUI, false);
        show_line(Speaker::Player, Text02);
        break;
      case 4:
        show_line(Speaker::Cashier, Text03);
        set_active(Highlighter, true);
        break;
      case 5: end_conversation(true); break;
      default: break;
    }
  } else if (SpeackN == 3) {
    switch (k) {
      case 1: show_line(Speaker::Player, Text05); break;
      case 2:
        show_line(Speaker::Cashier, Text06);
        set_active(PlayerWantToExitt, false);
        break;
      case 3: show_line(Speaker::Player, Text07); break;
      case 4: show_line(Speaker::Cashier, Text08); break;
      case 5: show_line(Speaker::Cashier, Text09); break;
      case 6: show_line(Speaker::Cashier, Text10); break;
      case 7:
        end_conversation(false);
        CanGoToWerehouse();
        set_active(DoorHighlighter, true);
        break;
      default: break;
    }
  }
}

// Both stages switch the seat's collider on and set the walking speed back to 1. They differ in
// PlayerCanSit: true after the order, false after the send-off.
void TableCollider::end_conversation(bool playerCanSit) {
  close_talk();
  set_active(SitDownCollider, true);
  PlayerCanSit = playerCanSit;
  FirstPersonController::SpeedM = 1;
}

void TableCollider::CanGoToWerehouse() { set_active(WarehouseTrigger, true); }
