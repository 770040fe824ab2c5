/*
 * Runs the stove as a small state machine over PlayerHasBurger, pattyCooked, HasBread and Baked.
 * The first use puts the patty on and starts a timer, BurgerReady marks it cooked, and a later use
 * takes it back if HasBread is set by then. HasBread is only read here, so it has to be set from
 * outside.
 */
#include "story/levels/KitchenTableGaz.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "services/ads/AdController.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SmartDoor.h"
#include "story/player/FirstPersonController.h"

using story::hide;
using story::show;

namespace {
constexpr float kCookingSeconds = 15;
}

void KitchenTableGaz::describe(engine::Describe<KitchenTableGaz>& d) {
  d.NS_FIELD(Text01).NS_FIELD(Text02).NS_FIELD(Text03)
      .NS_FIELD(GazHighlighter).required()
      .NS_FIELD(BreadHighlighter).required()
      .NS_FIELD(_SmartDoor).required()
      .NS_FIELD(bingsound).required()
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(PlayerTextGameobject).required()
      .NS_FIELD(PlayerText).required()
      .NS_STATE(IsInside)
      .NS_FIELD(E).required()
      .NS_STATE(IsDone)
      .NS_FIELD(PlayerPatty).required()
      .NS_FIELD(NewPlayerPatty).required()
      .NS_FIELD(OtherPatty).required()
      .NS_STATE(pattyCooked)
      .NS_STATE(PlayerHasBurger)
      .NS_STATE(Baked)
      .NS_STATE(IsDoneCompleatly)
      .NS_STATE(HasBread)
      .NS_STATE(canSkip)
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip)
      .NS_OP(BurgerReady);
}

void KitchenTableGaz::on_first_frame() {
  AdController::Call(engine(), &AdController::InitializeRewardedAds);
  hide(BreadHighlighter);
  hide(OtherPatty);
  hide(NewPlayerPatty);
  // Holding the patty is the starting state; it sends the first use to the branch that puts it on.
  PlayerHasBurger = true;
  show(PlayerPatty);
}

void KitchenTableGaz::use_station() {
  hide(GazHighlighter);
  // Both are true once the cooked patty is taken. Without this return the next use would put it
  // back on the stove and start the timer again.
  if (PlayerHasBurger && Baked) return;
  if (PlayerHasBurger) {
    // Put the raw patty on.
    if (_SmartDoor) _SmartDoor->DoorIsLocked = true;
    log().info("INTRACTED");
    IsDone = true;
    show(OtherPatty);
    hide(PlayerPatty);
    // From now on a use falls through to the later branches, even in the same stay. Before the 15
    // s are up it gets a line: Text02 with the bread, Text03 without.
    PlayerHasBurger = false;
    invoke("BurgerReady", kCookingSeconds);
    show(BreadHighlighter);
  } else if (pattyCooked && HasBread) {
    // Take the cooked patty onto the bun.
    show(BreadHighlighter);
    IsDone = true;
    hide(OtherPatty);
    show(NewPlayerPatty);
    hide(Subtitle);
    PlayerHasBurger = true;
    Baked = true;
    IsDoneCompleatly = true;
    // A line from an earlier use may still be open with walking stopped; as its box was hidden
    // above, walking has to come back too.
    FirstPersonController::SpeedM = 1;
  } else if (pattyCooked) {
    show_player_line(Text01);
    show(BreadHighlighter);
  } else if (HasBread) {
    show_player_line(Text02);
  } else {
    show_player_line(Text03);
    show(BreadHighlighter);
  }
}

void KitchenTableGaz::BurgerReady() {
  log().info("burgerIsReady");
  story::play(bingsound);
  pattyCooked = true;
  // The timer can run out while Text02 or Text03 is up, so the box is closed and walking restored
  // together.
  hide(Subtitle);
  FirstPersonController::SpeedM = 1;
  show(GazHighlighter);
}
