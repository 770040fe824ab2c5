#pragma once
// The second death cut-scene: a growl that swells to MaxVolume while the
// animation moves (MoveIt) and fades to silence when it stops (StopIt), the
// hit and squash sounds at their frames, the black screen, and at the end
// an interstitial and the ending screen "EndUiAnimations".
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
}

class EndDeathAnimationManager : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> GhrrSound;  // the growl
  bool growlFadingOut = false;
  float speed = 5;       // volume per second
  float MaxVolume = 1;
  engine::Ref<engine::AudioSource> HitSound;
  engine::Ref<engine::AudioSource> SquishSound;
  engine::Ref<engine::AudioSource> Squish2Sound;
  engine::Ref<engine::AudioSource> Squish3Sound;
  engine::Ref<engine::SceneObject> DarkUI;     // the black screen

  void on_first_frame() override;
  void on_frame() override;

  void MoveIt();
  void StopIt();
  void Hit();
  void Squish();
  void Squish2();
  void Squish3();
  void stopSqush3();
  void DarkIt();
  void GoNext();

  static void describe(engine::Describe<EndDeathAnimationManager>& d);
};
