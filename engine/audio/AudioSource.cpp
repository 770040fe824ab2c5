/*
 * Runs one clip through the states stopped, scheduled and playing, and tells the output when it
 * starts, stops, pauses or resumes. on_enable registers the source with the audio system, whose
 * frame update calls advance with real seconds; that counts down a delay, moves the clip time and
 * ends or loops the clip. Both play and a delay that has run out lead to begin, and stop resets
 * the state. The clip's length and rate are settled in on_create. Without an audio system the
 * state still changes, but no output hears of it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AudioSource::describe(Describe<AudioSource>& d) {
  d.scene_key("audio")
      .NS_FIELD(clip)
      .field_fn<float>("volume", [](AudioSource& s, const float& v) { s.set_volume(v); },
                       [](const AudioSource& s) { return s.volume(); })
      .NS_FIELD(pitch)
      .NS_FIELD(mute)
      .NS_FIELD(loop)
      .NS_FIELD(play_on_load)
      .NS_FIELD(length)
      .NS_FIELD(rate)
      .NS_FIELD(destroy_when_done)
      .field_fn<bool>("playing", [](AudioSource& s, const bool& on) { on ? s.play() : s.stop(); },
                      [](const AudioSource& s) { return s.playing(); }, false)
      .field_fn<bool>("paused", [](AudioSource& s, const bool& on) { on ? s.pause() : s.resume(); },
                      [](const AudioSource& s) { return s.paused(); }, false)
      .NS_OP(Play)
      .NS_OP(Stop)
      .NS_OP(Pause)
      .NS_OP(UnPause)
      .NS_OP(PlayDelayed);
}

AudioSystem* AudioSource::system() const { return engine().system<AudioSystem>(); }

// A NaN becomes silence before the clamp, so that volume_ holds a real number.
void AudioSource::set_volume(float v) { volume_ = std::isnan(v) ? 0.f : clamp01(v); }

void AudioSource::on_create() {
  clip_length_ = length;
  clip_rate_ = rate;
  if (clip.empty()) return;
  const AudioSystem* sys = system();
  const AudioClipInfo* info = sys ? sys->clips().find(clip) : nullptr;
  // The source's own length wins, and 0 or less falls back to the library. While clip_length_
  // stays at 0 or less, advance lets the clip run on without an end.
  if (clip_length_ <= 0) {
    if (info) clip_length_ = info->length;
    else
      engine().log().error("audio on " + object().path() + ": clip \"" + clip +
                           "\" has no length (add it to content/config/clips.yaml or give the source a length)");
  }
  if (clip_rate_ <= 0) clip_rate_ = info ? info->rate : AudioClipLibrary::k_default_rate;
}

float AudioSource::clip_length() const { return clip_length_; }
int AudioSource::clip_rate() const { return clip_rate_ > 0 ? clip_rate_ : AudioClipLibrary::k_default_rate; }

float AudioSource::gain() const {
  if (mute) return 0;
  const AudioSystem* sys = system();
  return volume_ * (sys ? sys->master_volume() : 1.f);
}

void AudioSource::on_enable() {
  if (auto* sys = system()) sys->add(*this);
  if (play_on_load) play();
}

void AudioSource::on_disable() {
  // A source on an inactive object falls silent and starts over next time.
  if (state_ != State::Stopped) stop();
  if (auto* sys = system()) sys->remove(*this);
}

void AudioSource::on_destroy() {
  if (auto* sys = system()) sys->remove(*this);
}

void AudioSource::begin(double overshoot) {
  state_ = State::Playing;
  paused_ = false;
  time_ = 0;
  ++starts_;
  if (auto* sys = system()) sys->output().started(*this);
  if (overshoot > 0) advance(float(overshoot));
}

void AudioSource::play() {
  if (clip.empty()) return;
  begin(0);
}

void AudioSource::schedule(double seconds) {
  if (clip.empty()) return;
  // Written as a negation so that a NaN, like a zero or negative delay, starts the clip at once.
  if (!(seconds > 0)) return play();
  state_ = State::Scheduled;
  paused_ = false;
  delay_ = seconds;
  time_ = 0;
}

void AudioSource::play_delayed(float seconds) { schedule(seconds); }

void AudioSource::play_delayed_samples(std::uint64_t samples) {
  schedule(double(samples) / double(clip_rate()));
}

void AudioSource::stop() {
  bool was = state_ == State::Playing;
  state_ = State::Stopped;
  paused_ = false;
  time_ = 0;
  delay_ = 0;
  if (was)
    if (auto* sys = system()) sys->output().stopped(*this);
}

void AudioSource::pause() {
  if (state_ == State::Stopped || paused_) return;
  paused_ = true;
  if (state_ == State::Playing)
    if (auto* sys = system()) sys->output().paused(*this);
}

void AudioSource::resume() {
  if (!paused_) return;
  paused_ = false;
  if (state_ == State::Playing)
    if (auto* sys = system()) sys->output().resumed(*this);
}

void AudioSource::advance(float dt) {
  if (paused_ || state_ == State::Stopped || dt <= 0) return;
  if (state_ == State::Scheduled) {
    delay_ -= dt;
    if (delay_ > 1e-9) return;
    // The time by which the frame ran past the delay is played at once: with 0.010 s left and a
    // frame of 0.016 s, delay_ is -0.006 and the clip starts 0.006 s in (at pitch 1).
    begin(-delay_);
    return;
  }
  time_ += double(dt) * (pitch > 0 ? pitch : 0);
  double len = clip_length_;
  if (len <= 0 || time_ < len) return;
  if (loop) {
    // Keeps the remainder so that loops do not drift: 1.3 s into a clip of 1.2 s becomes 0.1 s.
    time_ = std::fmod(time_, len);
    if (auto* sys = system()) sys->output().started(*this);
    ++starts_;
    return;
  }
  stop();
  if (destroy_when_done) engine().destroy(object());
}

}  // namespace engine
