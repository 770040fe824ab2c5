#pragma once
// A burst of bubbles: one short, non-looping run of the particle effect on
// the same object, with an optional bubble sound a moment after it starts.
// The menu intro and the restaurant counter trigger it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/render/ParticleEffect.h"

class BubbleParticles : public engine::Behaviour {
 public:
  float duration = 1.5f;        // seconds of one burst
  float rate = 50;              // particles per second
  float speed = 25;             // start speed of the particles
  float minSize = 0.3f;         // smallest start size
  float maxSize = 1.5f;         // largest start size
  engine::Ref<engine::AudioSource> bubbleAudioSource;  // optional
  float audioDelaySeconds = 0.3f;

  // The particle effect on the same object, found on creation.
  engine::Ref<engine::ParticleEffect> particles;

  void on_create() override;
  // Plays one burst.
  void TriggerBubbles();

  static void describe(engine::Describe<BubbleParticles>& d) {
    d.NS_FIELD(duration)
        .NS_FIELD(rate)
        .NS_FIELD(speed)
        .NS_FIELD(minSize)
        .NS_FIELD(maxSize)
        .NS_FIELD(bubbleAudioSource)
        .NS_FIELD(audioDelaySeconds)
        .NS_STATE(particles)
        .NS_OP(TriggerBubbles);
  }
};
