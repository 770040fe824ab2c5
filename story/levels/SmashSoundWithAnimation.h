#pragma once
// A bang on cue: an animation event calls Bang, which plays BangSound.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
}

class SmashSoundWithAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> BangSound;

  void Bang();

  static void describe(engine::Describe<SmashSoundWithAnimation>& d);
};
