#pragma once
// Makes each clip audible through SDL2 audio. Clips have no sample data in
// content, so each is a sound generated from its name: a tone, a drone, a
// thump, a creak or a buzz, chosen by words in the name and tuned by a hash
// of it, so two clips sound apart. Each sounding source is a voice that
// follows its volume (with mute and master volume), pitch and pause.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace app::desktop {

class SdlAudioOutput : public engine::AudioOutput {
 public:
  // Null when no audio device can be opened (the game runs on silently).
  static std::unique_ptr<SdlAudioOutput> open();
  ~SdlAudioOutput() override;

  void started(const engine::AudioSource& source) override;
  void stopped(const engine::AudioSource& source) override;
  void paused(const engine::AudioSource& source) override;
  void resumed(const engine::AudioSource& source) override;
  void update(const engine::AudioSource& source, float gain, float pitch) override;
  void set_paused_all(bool paused) override;

  std::size_t voice_count() const;

  enum class Timbre : std::uint8_t { Tone, Drone, Thump, Creak, Buzz, Chime };
  // The sound a clip name gets (also used by the tests).
  static Timbre timbre_of(const std::string& clip);

 private:
  struct Voice {
    const engine::AudioSource* source = nullptr;
    Timbre timbre = Timbre::Tone;
    float base_hz = 440;
    float length = 1;      // seconds
    double time = 0;       // seconds into the clip (pitch applied)
    float gain = 1, pitch = 1;
    bool paused = false;
    std::uint32_t noise = 1;
  };
  SdlAudioOutput(SDL_AudioDeviceID device, int rate);
  static void callback(void* self, Uint8* stream, int len);
  void mix(float* out, int frames);
  Voice* find(const engine::AudioSource& s);
  float sample(Voice& v);

  SDL_AudioDeviceID device_;
  int rate_;
  std::vector<Voice> voices_;  // guarded by the device lock
  bool paused_all_ = false;
};

}  // namespace app::desktop
