/*
 * Waits for two outside calls, one switching the squash sound on and one hiding Fizzwick and
 * starting the fade, while a timer set on the first frame loads the next scene regardless of
 * either.
 */
#include "story/levels/playDeathSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "story/levels/SceneSwitches.h"

void playDeathSound::describe(engine::Describe<playDeathSound>& d) {
  d.NS_FIELD(SqushSound).required()
      .NS_FIELD(Fizzwick).required()
      .NS_FIELD(Alarm).required()
      .NS_FIELD(MachinSound).required()
      .NS_FIELD(soundsFading)
      .NS_FIELD(fadeSpeed)
      .NS_OP(PlaySqoushSFX)
      .NS_OP(CanSlowDown)
      .NS_OP(ChangeScene)
      .loads("EndAnimationWarehouse 1");
}

void playDeathSound::on_first_frame() { invoke("ChangeScene", 13.0f); }

void playDeathSound::on_frame() {
  if (!soundsFading) return;
  // With fadeSpeed 1, a 0.02 s frame takes 0.02 off each volume, so a source at 1 fades in about a
  // second.
  const float drop = time().delta * fadeSpeed;
  if (Alarm) Alarm->set_volume(Alarm->volume() - drop);
  if (MachinSound) MachinSound->set_volume(MachinSound->volume() - drop);
}

void playDeathSound::PlaySqoushSFX() { story::set_active(SqushSound, true); }

void playDeathSound::CanSlowDown() {
  story::set_active(Fizzwick, false);
  soundsFading = true;
}

void playDeathSound::ChangeScene() { engine().load_scene("EndAnimationWarehouse 1"); }
