#pragma once
// An audio source ("audio"): one clip, played, delayed, paused, stopped,
// with volume (kept within 0..1), pitch, mute and loop. The clip's length
// and sample rate come from the clips file (or from the source's own
// `length` and `rate` fields), so `playing()` ends when the clip ends.
// Audio runs on real time: the time scale does not slow it; the pause of all
// audio (AudioSystem::set_paused_all) holds it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Scene fields.
  std::string clip;
  bool play_on_load = false;  // plays each time it becomes active and enabled
  bool loop = false;
  bool mute = false;
  float pitch = 1;
  float length = 0;  // seconds; 0: from the clips file
  int rate = 0;      // samples per second; 0: from the clips file
  bool destroy_when_done = false;  // removes its object when a one-shot clip ends

  float volume() const { return volume_; }
  void set_volume(float v);  // kept within 0..1

  void play();
  // Starts after `seconds` (real time).
  void play_delayed(float seconds);
  // Starts after `samples` at the clip's sample rate.
  void play_delayed_samples(std::uint64_t samples);
  void stop();
  void pause();
  void resume();

  // Sounding now (started, not paused, not ended).
  bool playing() const { return state_ == State::Playing && !paused_; }
  bool paused() const { return paused_; }
  // Waiting for a delayed start.
  bool scheduled() const { return state_ == State::Scheduled; }
  // Seconds into the clip.
  double time() const { return time_; }
  float clip_length() const;
  int clip_rate() const;
  std::uint64_t starts() const { return starts_; }
  // Volume with mute and the master volume applied.
  float gain() const;

  // Advances by `dt` real seconds (called by the audio system).
  void advance(float dt);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // Button and animation-event forms.
  void Play() { play(); }
  void Stop() { stop(); }
  void Pause() { pause(); }
  void UnPause() { resume(); }
  void PlayDelayed(float s) { play_delayed(s); }

  static void describe(Describe<AudioSource>& d);

 private:
  enum class State : std::uint8_t { Stopped, Scheduled, Playing };
  void begin(double overshoot);
  void schedule(double seconds);
  class AudioSystem* system() const;

  float volume_ = 1;
  State state_ = State::Stopped;
  bool paused_ = false;
  double time_ = 0;
  double delay_ = 0;
  std::uint64_t starts_ = 0;
  float clip_length_ = 0;
  int clip_rate_ = 0;
};

}  // namespace engine
