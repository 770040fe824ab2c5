/*
 * Advances the registered audio sources each frame and passes the gain and pitch of the playing
 * ones to the output, unless all audio is paused.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem() : output_(std::make_unique<AudioOutput>()) {}

void AudioSystem::set_master_volume(float v) { master_ = clamp01(v); }

void AudioSystem::set_paused_all(bool on) {
  if (on == paused_all_) return;
  paused_all_ = on;
  output_->set_paused_all(on);
}

void AudioSystem::set_output(std::unique_ptr<AudioOutput> out) {
  // A null output is replaced by the silent one, so output_ can be used without a test.
  output_ = out ? std::move(out) : std::make_unique<AudioOutput>();
}

std::size_t AudioSystem::playing_count() const {
  std::size_t n = 0;
  for (auto* s : sources_.items())
    if (s && s->playing()) ++n;
  return n;
}

void AudioSystem::update_phase(Engine& engine, float) {
  if (paused_all_) return;
  float dt = engine.time().unscaled_delta;
  sources_.for_each([&](AudioSource& s) {
    s.advance(dt);
    if (s.playing()) output_->update(s, s.gain(), s.pitch);
  });
}

}  // namespace engine
