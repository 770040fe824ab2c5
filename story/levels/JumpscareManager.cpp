/*
 * Runs as a chain of delayed calls: the trigger starts the leap and schedules JumpScare, which
 * swaps the leap for the face and schedules RestartGame. From entry to reload it takes about 2.55
 * s. Walking and looking speed are changed through FirstPersonController's class-wide values,
 * which the last step has to put right.
 */
#include "story/levels/JumpscareManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SceneSwitches.h"
#include "story/player/FirstPersonController.h"

void JumpscareManager::describe(engine::Describe<JumpscareManager>& d) {
  d.NS_FIELD(CameraShake).required()
      .NS_FIELD(JumpScareUI).required()
      .NS_FIELD(CrabJump).required()
      .NS_FIELD(ClawdorHead).required()
      .NS_OP(JumpScare)
      .NS_OP(RestartGame)
      .loads("Warehouse");
}

void JumpscareManager::on_first_frame() {
  story::set_active(CrabJump, false);
  story::set_active(JumpScareUI, false);
  if (CameraShake) CameraShake->set_bool("Shake", false);
  story::set_active(ClawdorHead, false);
}

void JumpscareManager::on_trigger_enter(engine::Collider& other) {
  if (!story::is_player(other)) return;
  invoke("JumpScare", 0.55f);
  story::set_active(CrabJump, true);
  FirstPersonController::SpeedM = 0;
  FirstPersonController::CamSpeedM = 0.5f;
}

void JumpscareManager::JumpScare() {
  story::set_active(JumpScareUI, true);
  invoke("RestartGame", 2.0f);
  story::set_active(ClawdorHead, true);
  story::set_active(CrabJump, false);
  if (CameraShake) CameraShake->set_bool("Shake", true);
}

void JumpscareManager::RestartGame() {
  engine().load_scene("Warehouse");
  // SpeedM is static, so loading the scene does not by itself bring it back from 0; without this
  // line the player could start the level unable to walk.
  FirstPersonController::SpeedM = 1;
  story::release_look(*this);
}
