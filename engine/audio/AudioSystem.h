#pragma once
// The audio of a run: the sources, the clips library, the master volume,
// the pause of all audio and the output.
#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/System.h"
#include "engine/scene/ComponentList.h"

namespace engine {

class AudioSource;

class AudioSystem : public System {
 public:
  AudioSystem();

  AudioClipLibrary& clips() { return clips_; }
  const AudioClipLibrary& clips() const { return clips_; }

  float master_volume() const { return master_; }
  void set_master_volume(float v);  // kept within 0..1
  bool paused_all() const { return paused_all_; }
  void set_paused_all(bool on);

  AudioOutput& output() { return *output_; }
  void set_output(std::unique_ptr<AudioOutput> out);

  void add(AudioSource& s) { sources_.add(&s); }
  void remove(AudioSource& s) { sources_.remove(&s); }
  const ComponentList<AudioSource>& sources() const { return sources_; }
  std::size_t playing_count() const;

  void update_phase(Engine& engine, float dt) override;

 private:
  AudioClipLibrary clips_;
  ComponentList<AudioSource> sources_;
  std::unique_ptr<AudioOutput> output_;
  float master_ = 1;
  bool paused_all_ = false;
};

}  // namespace engine
