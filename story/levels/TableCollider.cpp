#include "story/levels/TableCollider.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "story/levels/BubbleParticles.h"
#include "story/levels/LevelHelpers.h"
#include "story/player/FirstPersonController.h"

void TableCollider::describe(engine::Describe<TableCollider>& d) {
  using T = TableCollider;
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

void TableCollider::on_first_frame() {
  set_active(TableHighlighter, true);
  set_active(DoorHighlighter, false);
  set_active(Highlighter, false);
  set_active(PlayerWantToExitt, false);
  if (_BubbleParticles) _BubbleParticles->TriggerBubbles();
  set_active(WarehouseTrigger, false);
  set_active(ListUI, false);
  set_active(E, false);
  set_active(Subtitle, false);
  set_active(InkyTextGameobject, false);
  set_active(PlayerTextGB, false);
  set_active(SitDownCollider, false);
  PlayerCanSit = false;
  SpeackN = 1;
  subN = 0;
  canSkip = false;
}

void TableCollider::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  log().info("PlayerInside");
  if (!IsClose && !IsDone) {
    set_active(E, true);
    IsClose = true;
  }
}

void TableCollider::on_trigger_exit(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  IsClose = false;
  set_active(E, false);
}

void TableCollider::on_frame() {
  // Showing the pointer cursor: a phone has none to show, and the desktop
  // window frees its cursor by itself while a menu such as the order list is
  // open, so there is nothing to do here.
  const bool use = input().pointer_released();

  if (use && !IsDone && IsClose) {
    set_active(E, false);
    lineShown = false;
    subN = 1;
    FirstPersonController::SpeedM = 0;
    if (_BubbleParticles) _BubbleParticles->object().set_active(false);
    set_active(Particel, false);
    set_active(TableHighlighter, false);
    // Stage 2 has no lines: the short stand-up touch that left the counter
    // there meant the send-off, so the conversation is that of stage 3.
    if (SpeackN == 2) SpeackN = 3;
  }

  // In order, so that dismissing step k shows step k + 1 in the same frame.
  story::run_steps(subN, lineShown, canSkip, use, 7, [this](int k) { show_step(k); });
}

bool TableCollider::show_step(int k) {
  if (SpeackN == 1) {
    switch (k) {
      case 1:
        show_line(Speaker::Cashier, Text01);
        set_active(PlayerWantToExitt, true);
        return true;
      case 2:
        // The order list: no line, so only ClawdyPattySelected moves on.
        FirstPersonController::CamSpeedM = 0;
        lineShown = true;
        set_active(ListUI, true);
        set_active(Subtitle, false);
        set_active(PlayerTextGB, false);
        IsDone = true;
        return true;
      case 3:
        story::release_look(*this);
        set_active(ListUI, false);
        show_line(Speaker::Player, Text02);
        return true;
      case 4:
        show_line(Speaker::Cashier, Text03);
        set_active(Highlighter, true);
        return true;
      case 5:
        end_conversation(true);
        return true;
      default:
        return false;
    }
  }
  if (SpeackN == 3) {
    switch (k) {
      case 1: show_line(Speaker::Player, Text05); return true;
      case 2:
        show_line(Speaker::Cashier, Text06);
        set_active(PlayerWantToExitt, false);
        return true;
      case 3: show_line(Speaker::Player, Text07); return true;
      case 4: show_line(Speaker::Cashier, Text08); return true;
      case 5: show_line(Speaker::Cashier, Text09); return true;
      case 6: show_line(Speaker::Cashier, Text10); return true;
      case 7:
        end_conversation(false);
        CanGoToWerehouse();
        set_active(DoorHighlighter, true);
        return true;
      default:
        return false;
    }
  }
  return false;
}

story::TwoLineSubtitle TableCollider::subtitle() const {
  return {Subtitle, PlayerText, PlayerTextGB, InkyText, InkyTextGameobject};
}

void TableCollider::show_line(Speaker who, const std::string& text) {
  story::show_counter_line(*this, subtitle(), who, text, IsDone, lineShown);
}

void TableCollider::end_conversation(bool playerCanSit) {
  story::close_counter_talk(subtitle(), IsDone, subN);
  set_active(SitDownCollider, true);
  PlayerCanSit = playerCanSit;
  FirstPersonController::SpeedM = 1;
}

void TableCollider::YouCanSkip() { canSkip = true; }

void TableCollider::YouCanNotSkip() { canSkip = false; }

void TableCollider::ClawdyPattySelected() {
  subN = 3;
  lineShown = false;
}

void TableCollider::CanGoToWerehouse() { set_active(WarehouseTrigger, true); }
