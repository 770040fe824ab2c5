/*
 * Moves a chaser after the player and handles the catch and the restart. FollowPlayer is the
 * switch, set by Come or from outside, and on_frame steers while it is on. A touch leads to
 * Jumpscare, which freezes the player through class-wide speeds, and the panel's choices end in
 * reload_chase, which undoes the freeze.
 */
#include "story/levels/enemy.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "services/ads/AdController.h"
#include "story/levels/HelpPlayerToSprint.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SceneSwitches.h"
#include "story/player/FirstPersonController.h"

void enemy::describe(engine::Describe<enemy>& d) {
  d.NS_FIELD(reard)
      .NS_FIELD(IsEndAnimation)
      .NS_FIELD(navigationAgent).required()
      .NS_FIELD(Player).required()
      .NS_FIELD(FollowPlayer)
      .NS_FIELD(FootstepSound)
      .NS_FIELD(FizAnim)
      .NS_FIELD(CamShakeAnim)
      .NS_FIELD(FlashUI)
      .NS_FIELD(FizzwickHead)
      .NS_OP(Come)
      .NS_OP(FootStep)
      .NS_OP(Jumpscare)
      .NS_OP(ResestartGame)
      .NS_OP(mainmenu)
      .loads("Warehouse4");
}

void enemy::on_first_frame() {
  if (IsEndAnimation) invoke("Come", 1.0f);
}

void enemy::Come() {
  FollowPlayer = true;
  if (FizAnim) FizAnim->set_bool("Walk", true);
}

void enemy::FootStep() { story::play(FootstepSound); }

void enemy::on_frame() {
  // The destination is renewed each frame because the player keeps moving; a single call would
  // send the chaser to an old position.
  if (FollowPlayer && navigationAgent && Player) navigationAgent->set_destination(Player->position());
}

void enemy::on_trigger_enter(engine::Collider& other) {
  // A cut-scene chaser passes through the player without a catch.
  if (story::is_player(other) && !IsEndAnimation) Jumpscare();
}

void enemy::Jumpscare() {
  if (CamShakeAnim) CamShakeAnim->set_bool("Shake", true);
  story::set_active(FlashUI, true);
  story::set_active(reard, true);
  // Both speeds outlive this object, so a way out of the panel has to restore them, as
  // reload_chase does.
  FirstPersonController::SpeedM = 0;
  FirstPersonController::CamSpeedM = 0;
  story::set_active(FizzwickHead, true);
  HelpPlayerToSprint::DiedOnce = true;
}

void enemy::reload_chase() {
  engine().load_scene("Warehouse4");
  // Class-wide multipliers outlive the load: give the new level a free
  // player, looking at the speed the player chose.
  FirstPersonController::SpeedM = 1;
  story::release_look(*this);
}

void enemy::ResestartGame() {
  AdController::Call(engine(), &AdController::showrewared);
  AdController::Call(engine(), &AdController::InitializeRewardedAds);
  // The level restarts whatever the rewarded ad did.
  reload_chase();
}

// Reloads the same chase as the other choice, but only if rewardwatched is set when it is checked
// right after the calls. Otherwise it returns with the speeds still 0 and the panel up.
void enemy::mainmenu() {
  AdController::Call(engine(), &AdController::showrewared);
  AdController::Call(engine(), &AdController::InitializeRewardedAds);
  AdController* ad = AdController::Instance(engine());
  if (!ad || !ad->rewardwatched) return;  // the player stays on the death panel
  ad->showinters();
  reload_chase();
}
