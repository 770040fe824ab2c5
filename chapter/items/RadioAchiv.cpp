/*
 * Toggles the object's audio source by volume alone and records the achievement on the first tap.
 */
#include "chapter/items/RadioAchiv.h"

#include "chapter/flow/SaveLoadG.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

void RadioAchiv::describe(engine::Describe<RadioAchiv>& d) {
  chapter::describe_pickup(d);
  d.NS_STATE(radioSound);
}

void RadioAchiv::set_up() {
  // Without a source the error is logged once, and a tap can still earn the achievement.
  radioSound = object().get<engine::AudioSource>();
  if (radioSound)
    radioSound->set_volume(0);
  else
    log().error("RadioAchiv on " + object().path() + " has no audio source to play");
}

void RadioAchiv::Take() {
  if (VariblesGlobal::Achievement4 == 0) {
    // Set before SaveData runs, so the save sees the new value; later taps find 1 and skip the
    // write.
    VariblesGlobal::Achievement4 = 1;
    SaveLoadG::SaveData();
  }
  // The volume itself holds the on/off state; 0 and 1 are exact in float, so comparing with 0
  // works.
  if (radioSound) radioSound->set_volume(radioSound->volume() == 0 ? 1.f : 0.f);
}
