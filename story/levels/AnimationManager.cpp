/*
 * Turns the events of a cut-scene into sounds, animator flags and one scene change. The operations
 * are short reactions that do not call one another, so their timing and order come from the
 * animation. What state there is sits in the objects the fields refer to: Alarm raises the flag
 * that the first frame cleared, CloseGate lowers the "Open" flag that OpenDoor raised, and
 * MuteWalking and Walking3Stop quiet the sources that WalkingSFX and Walking play.
 */
#include "story/levels/AnimationManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"
#include "story/levels/FlashingAlarm.h"
#include "story/levels/HelpPlayerToSprint.h"
#include "story/levels/LevelHelpers.h"

void AnimationManager::describe(engine::Describe<AnimationManager>& d) {
  d.NS_FIELD(WarningSFX).required()
      .NS_FIELD(GhrrrSFX).required()
      .NS_FIELD(_FlashingAlarm).required()
      .NS_FIELD(SquishSFX).required()
      .NS_FIELD(MetalHitSFX).required()
      .NS_FIELD(Smash2SFX).required()
      .NS_FIELD(Walking2SFX).required()
      .NS_FIELD(YESSFX).required()
      .NS_FIELD(FadeUpSFX).required()
      .NS_FIELD(AlarmSFX).required()
      .NS_FIELD(Walking3SFX).required()
      .NS_FIELD(FastDoorOpeningSFX).required()
      .NS_FIELD(VERYFastDoorgSFX).required()
      .NS_FIELD(DoorAnim).required()
      .NS_FIELD(FizzwickAnim).required()
      .NS_FIELD(SplashP).required()
      .NS_OP(Splash)
      .NS_OP(MetalHit)
      .NS_OP(Smashh2)
      .NS_OP(WalkingSFX)
      .NS_OP(MuteWalking)
      .NS_OP(YESSS)
      .NS_OP(FadeUp)
      .NS_OP(Alarm)
      .NS_OP(Walking)
      .NS_OP(Walking3Stop)
      .NS_OP(OpenDoor)
      .NS_OP(FizzwickComeThrugh)
      .NS_OP(CloseGate)
      .NS_OP(GRRR)
      .NS_OP(RobotWarn)
      .NS_OP(EndOfAnimation)
      .loads("Warehouse4");
}

void AnimationManager::on_first_frame() {
  // The string has to match the name under which describe registers the operation, so a rename
  // must change both.
  invoke("Splash", 19.5f);
  if (_FlashingAlarm) _FlashingAlarm->Alarm = false;
  // The flag is a static member and does not go away with a scene, so it has to be cleared by
  // hand.
  HelpPlayerToSprint::DiedOnce = false;
}

void AnimationManager::Splash() {
  if (SplashP) SplashP->play();
  story::play(SquishSFX);
}

void AnimationManager::MetalHit() { story::play(MetalHitSFX); }
void AnimationManager::Smashh2() { story::play(Smash2SFX); }
void AnimationManager::WalkingSFX() { story::play(Walking2SFX); }

void AnimationManager::MuteWalking() {
  // Mutes the source rather than stopping it, and no operation of this class lifts the mute again.
  if (Walking2SFX) Walking2SFX->mute = true;
}

void AnimationManager::YESSS() { story::play(YESSFX); }
void AnimationManager::FadeUp() { story::play(FadeUpSFX); }

void AnimationManager::Alarm() {
  story::play(AlarmSFX);
  if (_FlashingAlarm) _FlashingAlarm->Alarm = true;
}

void AnimationManager::Walking() { story::play(Walking3SFX); }

void AnimationManager::Walking3Stop() {
  if (Walking3SFX) Walking3SFX->pause();
}

void AnimationManager::OpenDoor() {
  story::play(FastDoorOpeningSFX);
  if (DoorAnim) DoorAnim->set_bool("Open", true);
}

void AnimationManager::FizzwickComeThrugh() {
  // Shares OpenDoor's sound but moves only the cook; the gate's "Open" flag stays as it was.
  story::play(FastDoorOpeningSFX);
  if (FizzwickAnim) FizzwickAnim->set_bool("FizzCome", true);
}

void AnimationManager::CloseGate() {
  story::play(VERYFastDoorgSFX);
  if (DoorAnim) DoorAnim->set_bool("Open", false);
}

void AnimationManager::GRRR() { story::play(GhrrrSFX); }
void AnimationManager::RobotWarn() { story::play(WarningSFX); }
void AnimationManager::EndOfAnimation() { engine().load_scene("Warehouse4"); }
