/*
 * Runs a table seat as a chain of delayed calls. The trigger hooks keep IsClose, on_frame turns
 * pointer input into a scheduled SitDown or StandUp, and SitDown in turn schedules fishDies, which
 * unlocks standing up. The stage lives in the counter's SpeackN, which StandUp reads and advances,
 * so seat and counter share that state.
 */
#include "story/levels/SitDownTrigger.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/TableCollider.h"

// Delayed calls name their operations as strings, so renaming SitDown, StandUp, turnOfBlink or
// fishDies means changing the matching invoke calls too.
void SitDownTrigger::describe(engine::Describe<SitDownTrigger>& d) {
  using S = SitDownTrigger;
  d.NS_FIELD(HighlightTable)
      .NS_FIELD(Highlighter)
      .NS_FIELD(blink)
      .NS_FIELD(InkyWantsTalk)
      .NS_FIELD(FishTrigger)
      .NS_FIELD(DeadFish)
      .NS_FIELD(NormalFish)
      .NS_FIELD(E)
      .NS_FIELD(PlayerOB)
      .NS_FIELD(SitCam)
      .NS_FIELD(Tamble)
      .NS_FIELD(PressSpaceToStandUpUI)
      .NS_FIELD(PlayerCanSeeTambel)
      .NS_FIELD(_TableCollider)
      .NS_STATE(PlayerCanStandUp)
      .NS_STATE(FishIsDead)
      .NS_STATE(IsClose)
      .NS_STATE(IsDone)
      .NS_STATE(seated)
      .NS_OP(SitDown)
      .NS_OP(StandUp)
      .NS_OP(turnOfBlink)
      .NS_OP(fishDies);
}

using story::set_active;

void SitDownTrigger::on_first_frame() {
  set_active(HighlightTable, false);
  set_active(SitCam, false);
  set_active(DeadFish, false);
  set_active(PressSpaceToStandUpUI, false);
  set_active(Tamble, false);
  set_active(InkyWantsTalk, false);
  seated = false;
  if (_TableCollider) _TableCollider->SpeackN = 1;
}

void SitDownTrigger::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  // The counter's permission is read here, on entry; on_frame looks at IsClose alone.
  if (!IsClose && _TableCollider && _TableCollider->PlayerCanSit) {
    set_active(E, true);
    IsClose = true;
  }
}

void SitDownTrigger::on_trigger_exit(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  IsClose = false;
  set_active(E, false);
}

void SitDownTrigger::on_frame() {
  if (input().pointer_released() && IsClose && !seated) {
    log().info("Sit");
    set_active(blink, true);
    // The switch waits behind the blink. With the release at 0 s, SitDown runs at about 0.13 s,
    // the blink ends at 0.26 s, and on the first sitting the fish dies at 7.13 s. `seated` stays
    // false until SitDown runs.
    invoke("SitDown", 0.13f);
    PlayerCanStandUp = false;
    set_active(Highlighter, false);
  }
  if (PlayerCanStandUp && IsDone && seated) {
    log().info(std::to_string(_TableCollider ? _TableCollider->SpeackN : 0));
    if (input().pointer_held()) {
      set_active(blink, true);
      invoke("StandUp", 0.13f);
      // Cleared so that letting go of this hold, once StandUp has cleared `seated`, does not count
      // as a new request to sit.
      IsClose = false;
    }
  }
}

void SitDownTrigger::SitDown() {
  invoke("turnOfBlink", 0.13f);
  if (!PlayerCanSeeTambel) set_active(Tamble, true);
  set_active(SitCam, true);
  set_active(PlayerOB, false);
  set_active(E, false);
  seated = true;
  if (!FishIsDead) invoke("fishDies", 7.0f);
}

void SitDownTrigger::fishDies() {
  set_active(DeadFish, true);
  set_active(NormalFish, false);
  set_active(PressSpaceToStandUpUI, true);
  PlayerCanStandUp = true;
  log().info("PlayerCanStandUp");
  set_active(HighlightTable, true);
  // This is the seat's own IsDone; StandUp clears a different one, the counter's.
  IsDone = true;
  FishIsDead = true;
}

// Undoes the view change made by SitDown. Moving the counter on is left to StandUp, since that
// differs by stage.
void SitDownTrigger::stand() {
  set_active(PlayerOB, true);
  set_active(SitCam, false);
  seated = false;
  set_active(PressSpaceToStandUpUI, false);
}

void SitDownTrigger::StandUp() {
  log().info("Stand|Up");
  invoke("turnOfBlink", 0.13f);
  // Without a counter there is no stage to act on: the blink ends and the player stays seated.
  if (!_TableCollider) return;
  TableCollider& counter = *_TableCollider;
  switch (counter.SpeackN) {
    case 1:
      set_active(Tamble, false);
      stand();
      set_active(FishTrigger, false);
      counter.IsDone = false;
      counter.SpeackN = 2;
      // With the permission withdrawn, entering the volume again cannot set IsClose until other
      // code grants it.
      counter.PlayerCanSit = false;
      break;
    case 2:
      stand();
      counter.IsDone = false;
      counter.PlayerCanSit = false;
      counter.SpeackN = 3;
      set_active(InkyWantsTalk, false);
      break;
    default:
      break;
  }
}

void SitDownTrigger::turnOfBlink() { set_active(blink, false); }
