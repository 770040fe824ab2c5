#pragma once
// Where the sources' sound goes. The engine keeps the whole audio state
// itself; an output only hears about it. The default output is silent (the
// headless runner); the desktop front end installs one that makes each clip
// audible.
namespace engine {

class AudioSource;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A source began its clip (after any delay), or began it again on a loop.
  virtual void started(const AudioSource& source) {}
  virtual void stopped(const AudioSource& source) {}
  virtual void paused(const AudioSource& source) {}
  virtual void resumed(const AudioSource& source) {}
  // Each frame for every sounding source: its gain (volume, mute and master
  // volume applied) and pitch.
  virtual void update(const AudioSource& source, float gain, float pitch) {}
  // Every source at once (the pause of all audio).
  virtual void set_paused_all(bool paused) {}
};

}  // namespace engine
