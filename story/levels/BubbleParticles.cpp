/*
 * Sets up the particle effect from the fields, plays it and queues its sound. on_create has to
 * find the effect beforehand; without one the burst is skipped, but the sound is still queued.
 */
#include "story/levels/BubbleParticles.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleEffect.h"

void BubbleParticles::on_create() {
  particles = object().get<engine::ParticleEffect>();
  if (particles) {
    particles->stop();
  } else {
    log().error("BubbleParticles on " + object().path() + ": the object has no particle effect to burst");
  }
}

void BubbleParticles::TriggerBubbles() {
  if (particles) {
    // Stops a burst still running, so that a new trigger applies its settings to a stopped effect.
    particles->stop();
    particles->looping = false;
    particles->duration = duration;
    particles->start_speed = speed;
    particles->set_start_size(minSize, maxSize);
    particles->emission_rate = rate;
    particles->play();
  }
  if (bubbleAudioSource) {
    // The delay is handed to the source as a count of samples of its clip.
    double samples = static_cast<double>(audioDelaySeconds) * bubbleAudioSource->clip_rate();
    // At a clip rate of 44100, 0.3 s becomes 13230 samples; a negative delay becomes 0, since the
    // count is unsigned.
    bubbleAudioSource->play_delayed_samples(samples > 0 ? static_cast<std::uint64_t>(std::llround(samples)) : 0);
  }
}
