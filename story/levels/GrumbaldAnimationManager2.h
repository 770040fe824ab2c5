#pragma once
// The sequencer of the finale: its animation's events show and hide the
// "you" card, let the machine gun roar, set off the nuke, fire the shot and
// finally load "EndUiAnimations".
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class GrumbaldAnimationManager2 : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> BRRRR;    // the machine gun
  engine::Ref<engine::AudioSource> GunShot;  // the last shot
  engine::Ref<engine::SceneObject> YouUI;    // the "you" card
  engine::Ref<engine::SceneObject> Nuke;     // the blast
  engine::Ref<engine::SceneObject> ShootUI;  // the shot's flash

  void on_first_frame() override;

  void TurnUOn();
  void TurnUOff();
  // Plays BRRRR and asks for volume 3, which the audio layer keeps at 1.
  void GoBRRRR();
  void nukeEnd();
  void Shoot();
  // Loads "EndUiAnimations".
  void finishGame();

  static void describe(engine::Describe<GrumbaldAnimationManager2>& d) {
    d.NS_FIELD(BRRRR).required()
        .NS_FIELD(GunShot).required()
        .NS_FIELD(YouUI).required()
        .NS_FIELD(Nuke).required()
        .NS_FIELD(ShootUI).required()
        .NS_OP(TurnUOn)
        .NS_OP(TurnUOff)
        .NS_OP(GoBRRRR)
        .NS_OP(nukeEnd)
        .NS_OP(Shoot)
        .NS_OP(finishGame)
        .loads("EndUiAnimations");
  }
};
