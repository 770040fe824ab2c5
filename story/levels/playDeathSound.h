#pragma once
// The first death cut-scene: its animation events play the squash and take
// the cook away while the alarm and the machines fade out; 13 s after the
// scene starts it moves on to "EndAnimationWarehouse 1".
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
}

class playDeathSound : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> SqushSound;  // sounds when switched on
  engine::Ref<engine::SceneObject> Fizzwick;    // the cook
  engine::Ref<engine::AudioSource> Alarm;
  engine::Ref<engine::AudioSource> MachinSound;
  bool soundsFading = false;
  float fadeSpeed = 1;  // volume per second

  void on_first_frame() override;
  void on_frame() override;

  void PlaySqoushSFX();
  void CanSlowDown();
  void ChangeScene();

  static void describe(engine::Describe<playDeathSound>& d);
};
