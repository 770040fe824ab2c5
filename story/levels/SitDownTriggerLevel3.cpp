/*
 * Runs the burger seat as a small state machine polled in on_frame, with no delay between the
 * input and the change of view. The trigger hooks set IsClose, which allows sitting; `seated`
 * allows eating; a finished meal sets the flags that allow standing up. The steps of on_frame
 * share one reading of the release and depend on their order, because a flag changed by one step
 * is seen by the next in the same frame.
 */
#include "story/levels/SitDownTriggerLevel3.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/TableColliderLevel3.h"
#include "story/player/FirstPersonController.h"

using story::hide;
using story::show;

namespace {
constexpr float kEatingSeconds = 1.5f;
}

void SitDownTriggerLevel3::describe(engine::Describe<SitDownTriggerLevel3>& d) {
  d.NS_FIELD(Text01)
      .NS_FIELD(SitHighlighter).required()
      .NS_FIELD(TableHighlighter).required()
      .NS_FIELD(_TableCollider).required()
      .NS_FIELD(BubbleGameobject).required()
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(PlayerTextGB).required()
      .NS_FIELD(PlayerText).required()
      .NS_FIELD(PlayerBurger).required()
      .NS_FIELD(BurgerOnHand).required()
      .NS_FIELD(BurgerEat).required()
      .NS_FIELD(HoldE).required()
      .NS_FIELD(E).required()
      .NS_FIELD(PlayerOB).required()
      .NS_FIELD(SitCam).required()
      .NS_FIELD(PressSpaceToStandUpUI).required()
      .NS_STATE(IsClose)
      .NS_STATE(IsDone)
      .NS_STATE(PlayerCanStandUp)
      .NS_STATE(seated)
      .NS_STATE(eatingHeld)
      .NS_STATE(IsEating)
      .NS_STATE(Eated)
      .NS_STATE(canSkip)
      .NS_STATE(EatingTime)
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip);
}

void SitDownTriggerLevel3::on_first_frame() {
  hide(BurgerEat);
  hide(SitCam);
  hide(PressSpaceToStandUpUI);
  seated = false;
  if (_TableCollider) _TableCollider->SpeackN = 1;
}

void SitDownTriggerLevel3::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  if (!IsClose && _TableCollider && _TableCollider->PlayerCanSit) {
    show(E);
    IsClose = true;
  }
}

void SitDownTriggerLevel3::on_trigger_exit(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  IsClose = false;
  hide(E);
}

void SitDownTriggerLevel3::on_frame() {
  engine::Input& in = input();
  const bool use = in.pointer_released();

  // 1. Eating: 1.5 s of unbroken holding.
  if (IsEating) {
    // Time is added before step 2 looks at the release, so the frame of letting go still counts.
    // At 1.49 s, a last frame of 0.02 s gives 1.51 s: the burger is eaten, step 2 no longer resets
    // it, and step 4 stands the player up in that same frame.
    EatingTime += time().delta;
    if (EatingTime > kEatingSeconds) {
      log().info("Eated");
      Eated = true;
      hide(BurgerEat);
      hide(BurgerOnHand);
      show(PressSpaceToStandUpUI);
      PlayerCanStandUp = true;
      log().info("PlayerCanStandUp");
      IsDone = true;
      IsEating = false;
    }
  }

  // 2. Holding starts the eating; letting go before it is done starts over.
  if (seated) {
    // eatingHeld makes the start run once per hold. An early release clears it for another try;
    // after the meal it stays set, so holding on cannot start a second one.
    if (in.pointer_held() && !eatingHeld) {
      IsEating = true;
      hide(BurgerOnHand);
      show(BurgerEat);
      log().info("SppamingHold?");
      eatingHeld = true;
      hide(HoldE);
    } else if (use && !Eated) {
      IsEating = false;
      show(BurgerOnHand);
      hide(BurgerEat);
      log().info("SppamingUP?");
      eatingHeld = false;
      // Partial holds do not add up: 1 s, a release and another 1 s leave the burger uneaten.
      EatingTime = 0;
      show(HoldE);
    }
  }

  // 3. Sit down, at once, with the burger in front.
  if (use && IsClose && !seated && !Eated) {
    log().info("Sit");
    hide(SitHighlighter);
    hide(PlayerBurger);
    show(SitCam);
    hide(PlayerOB);
    hide(E);
    seated = true;
    show(HoldE);
    PlayerCanStandUp = false;
  }

  // 4. Stand up once the burger is eaten; the counter moves on to stage 2.
  if (use && PlayerCanStandUp && IsDone && seated) {
    show(TableHighlighter);
    show(PlayerOB);
    hide(SitCam);
    seated = false;
    hide(PressSpaceToStandUpUI);
    if (_TableCollider) {
      _TableCollider->IsDone = false;
      _TableCollider->SpeackN = 2;
      _TableCollider->PlayerCanSit = false;
    }
    story::show_line(*this, PlayerText, Text01, Subtitle, PlayerTextGB, nullptr);
    // Walking stays frozen while the line is up; step 5 restores the speed when the line is
    // dismissed.
    FirstPersonController::SpeedM = 0;
    hide(BubbleGameobject);
  }

  // 5. Dismiss the line.
  if (use && canSkip) {
    canSkip = false;
    FirstPersonController::SpeedM = 1;
    hide(Subtitle);
  }
}
