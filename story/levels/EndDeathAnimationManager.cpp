/*
 * Drives the growl's volume frame by frame and answers the animation's other events with single
 * actions. MoveIt and StopIt only choose the direction in growlFadingOut; on_frame does the actual
 * change, so a reversal continues from the current volume. The remaining operations play or stop a
 * sound, show the dark screen or leave the scene.
 */
#include "story/levels/EndDeathAnimationManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "services/ads/AdController.h"
#include "story/levels/SceneSwitches.h"

void EndDeathAnimationManager::describe(engine::Describe<EndDeathAnimationManager>& d) {
  d.NS_FIELD(GhrrSound).required()
      .NS_FIELD(growlFadingOut)
      .NS_FIELD(speed)
      .NS_FIELD(MaxVolume)
      .NS_FIELD(HitSound).required()
      .NS_FIELD(SquishSound).required()
      .NS_FIELD(Squish2Sound).required()
      .NS_FIELD(Squish3Sound).required()
      .NS_FIELD(DarkUI).required()
      .NS_OP(MoveIt)
      .NS_OP(StopIt)
      .NS_OP(Hit)
      .NS_OP(Squish)
      .NS_OP(Squish2)
      .NS_OP(Squish3)
      .NS_OP(stopSqush3)
      .NS_OP(DarkIt)
      .NS_OP(GoNext)
      .loads("EndUiAnimations");
}

void EndDeathAnimationManager::on_first_frame() {
  // The growl starts halfway, and as growlFadingOut is false by default it swells from there
  // without waiting for MoveIt.
  if (GhrrSound) GhrrSound->set_volume(MaxVolume * 0.5f);
  story::set_active(DarkUI, false);
}

void EndDeathAnimationManager::on_frame() {
  if (!GhrrSound) return;
  // Scaling by the frame time keeps the fade independent of the frame rate: at speed 5, a frame of
  // 0.02 s changes the volume by 0.1.
  const float step = time().delta * speed;
  // The rising branch tests before it adds, so the volume set can pass MaxVolume by up to one
  // step.
  if (growlFadingOut)
    GhrrSound->set_volume(GhrrSound->volume() - step);  // the source keeps it at 0 or more
  else if (GhrrSound->volume() <= MaxVolume)
    GhrrSound->set_volume(GhrrSound->volume() + step);
}

void EndDeathAnimationManager::MoveIt() { growlFadingOut = false; }
void EndDeathAnimationManager::StopIt() { growlFadingOut = true; }
void EndDeathAnimationManager::Hit() { story::play(HitSound); }
void EndDeathAnimationManager::Squish() { story::play(SquishSound); }
void EndDeathAnimationManager::Squish2() { story::play(Squish2Sound); }
void EndDeathAnimationManager::Squish3() { story::play(Squish3Sound); }

void EndDeathAnimationManager::stopSqush3() {
  if (Squish3Sound) Squish3Sound->stop();
}

void EndDeathAnimationManager::DarkIt() { story::set_active(DarkUI, true); }

void EndDeathAnimationManager::GoNext() {
  AdController::Call(engine(), &AdController::showinters);
  engine().load_scene("EndUiAnimations");
}
