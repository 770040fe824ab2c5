/*
 * Gives every started source a synthesized voice, picked from its clip name, and sums the voices
 * in SDL's audio callback. The game side edits voices_ through started, stopped, paused, resumed
 * and update, each under the device lock. SDL holds that same lock while it runs the callback, so
 * mix and sample read the voices without locking. A voice is known by the address of its source.
 * One that has run past its length stays in the list, silent, until stopped removes it or started
 * rewinds it.
 */
#include "app/desktop/SdlAudioOutput.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"

namespace app::desktop {

namespace {
constexpr float k_two_pi = 6.28318530718f;

// FNV-1a over the bytes. The unsigned product wraps at 32 bits, so a name gives the same hash, and
// thus the same sound, on each run.
std::uint32_t name_hash(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Matches anywhere in the name; the caller must have lowered its case already.
bool has(const std::string& lower, const char* word) { return lower.find(word) != std::string::npos; }

// A short ramp in and out so voices never click.
float edge(double t, float length) {
  // Rises over the first 10 ms and falls over the last 30 ms: with a length of 1 s, t = 0.005
  // gives 0.5 and t = 0.985 gives 0.5 again. A clip shorter than 40 ms never reaches full level,
  // as the two ramps cross below 1.
  float in = float(t / 0.01);
  float out = float((length - t) / 0.03);
  float e = in < out ? in : out;
  return e < 0 ? 0 : e > 1 ? 1 : e;
}
}  // namespace

SdlAudioOutput::Timbre SdlAudioOutput::timbre_of(const std::string& clip) {
  std::string s;
  for (char c : clip) s += char(std::tolower(static_cast<unsigned char>(c)));
  // The first match wins, so the order of these tests is part of the result: "door_knock" is a
  // Thump because knock is tested before door.
  if (has(s, "music") || has(s, "hum") || has(s, "ambient") || has(s, "wind") || has(s, "theme")) return Timbre::Drone;
  if (has(s, "step") || has(s, "walk") || has(s, "knock") || has(s, "hit") || has(s, "fall") || has(s, "jump"))
    return Timbre::Thump;
  if (has(s, "door") || has(s, "creak") || has(s, "open") || has(s, "close")) return Timbre::Creak;
  if (has(s, "voice") || has(s, "dog") || has(s, "scream") || has(s, "talk") || has(s, "grandpa") || has(s, "granny"))
    return Timbre::Buzz;
  if (has(s, "click") || has(s, "button") || has(s, "pop") || has(s, "coin") || has(s, "pick") || has(s, "bell"))
    return Timbre::Chime;
  return Timbre::Tone;
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
  // Each output holds the audio subsystem (SDL counts the holds) and lets
  // it go when it closes, so that no audio thread of SDL's or of its sound
  // server's client outlives the last output.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  // mix writes interleaved left and right floats, so the format and the channel count here must
  // stay in step with it.
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::callback;
  // Built with device 0, so if the open below fails the destructor skips closing a device but
  // still gives back the subsystem hold.
  auto out = std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(0, 44100));  // from here it quits the subsystem
  want.userdata = out.get();
  // With no allowed changes (the last 0), SDL converts to the hardware's format itself and the
  // callback gets the float stereo asked for.
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) return nullptr;
  out->device_ = dev;
  out->rate_ = have.freq;
  out->voices_.reserve(64);
  // A device opens paused. Starting it last means the callback first runs with rate_ set and the
  // voice storage reserved.
  SDL_PauseAudioDevice(dev, 0);
  return out;
}

SdlAudioOutput::SdlAudioOutput(SDL_AudioDeviceID device, int rate) : device_(device), rate_(rate) {}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing ends the callback before voices_ is destroyed; the subsystem may only be let go after
  // that.
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudioOutput::voice_count() const {
  SDL_LockAudioDevice(device_);
  std::size_t n = voices_.size();
  SDL_UnlockAudioDevice(device_);
  return n;
}

// Call with the device lock held, and keep it while using the result: adding or removing a voice
// can move the others.
SdlAudioOutput::Voice* SdlAudioOutput::find(const engine::AudioSource& s) {
  for (auto& v : voices_)
    if (v.source == &s) return &v;
  return nullptr;
}

void SdlAudioOutput::started(const engine::AudioSource& s) {
  SDL_LockAudioDevice(device_);
  Voice* v = find(s);
  // A source that already has a voice restarts it, which keeps one voice per source; stopped
  // relies on that when it ends its search at the first match.
  if (!v) {
    voices_.push_back({});
    v = &voices_.back();
  }
  std::uint32_t h = name_hash(s.clip);
  v->source = &s;
  v->timbre = timbre_of(s.clip);
  // Notes of a minor scale around 110..880 Hz, picked by the name.
  static const float k_steps[] = {0, 2, 3, 5, 7, 8, 10};
  // The note and the octave come from different parts of the hash. With h % 7 = 4 and octave 1,
  // semis is 7 + 12 = 19, and a 220 Hz root becomes about 659 Hz. The highest step is 10 + 24 = 34
  // semitones above the root.
  int octave = int((h >> 8) % 3);
  float semis = k_steps[h % 7] + 12.0f * float(octave);
  float root = v->timbre == Timbre::Drone ? 55.f : v->timbre == Timbre::Thump ? 60.f : 220.f;
  v->base_hz = root * std::exp2(semis / 12.0f);
  float len = s.clip_length();
  // Tone divides by the length, so an empty or unknown one is replaced by a second.
  v->length = len > 0 ? len : 1.0f;
  v->time = 0;
  v->gain = s.gain();
  v->pitch = s.pitch;
  v->paused = s.paused();
  v->noise = h | 1u;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::stopped(const engine::AudioSource& s) {
  SDL_LockAudioDevice(device_);
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].source == &s) {
      // The last voice fills the gap. Order does not matter, since mix only sums.
      voices_[i] = voices_.back();
      voices_.pop_back();
      break;
    }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::paused(const engine::AudioSource& s) {
  SDL_LockAudioDevice(device_);
  if (Voice* v = find(s)) v->paused = true;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::resumed(const engine::AudioSource& s) {
  SDL_LockAudioDevice(device_);
  if (Voice* v = find(s)) v->paused = false;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::update(const engine::AudioSource& s, float gain, float pitch) {
  SDL_LockAudioDevice(device_);
  if (Voice* v = find(s)) {
    v->gain = gain;
    v->pitch = pitch;
  }
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::set_paused_all(bool paused) {
  SDL_LockAudioDevice(device_);
  paused_all_ = paused;
  SDL_UnlockAudioDevice(device_);
}

// Computes one value at the voice's present time. It leaves the time to mix, but it does advance
// the noise state, so a Thump gives a new value on each call.
float SdlAudioOutput::sample(Voice& v) {
  double t = v.time;
  float f = v.base_hz;
  float env = edge(t, v.length);
  float x = 0;
  switch (v.timbre) {
    case Timbre::Tone: {
      // Scaled by the length, so a tone of any length has faded to e^-3, about 5%, at its end.
      float decay = std::exp(-float(t) * 3.0f / v.length);
      x = std::sin(k_two_pi * f * float(t)) * decay * 0.5f;
      break;
    }
    case Timbre::Drone: {
      float wob = 1 + 0.004f * std::sin(k_two_pi * 0.3f * float(t));
      x = 0.30f * std::sin(k_two_pi * f * wob * float(t)) + 0.18f * std::sin(k_two_pi * f * 1.5f * float(t)) +
          0.10f * std::sin(k_two_pi * f * 2.01f * float(t));
      break;
    }
    case Timbre::Thump: {
      // A low knock every 0.45 s with a little noise on its front.
      float beat = std::fmod(float(t), 0.45f);
      // A linear congruential step that relies on 32-bit wraparound. The top 23 bits are then
      // centred and scaled to -1 up to just under 1.
      v.noise = v.noise * 1664525u + 1013904223u;
      float n = float(int(v.noise >> 9) - (1 << 22)) / float(1 << 22);
      x = (std::sin(k_two_pi * f * beat) * 0.7f + n * 0.3f * std::exp(-beat * 60)) * std::exp(-beat * 18);
      break;
    }
    case Timbre::Creak: {
      float sweep = f * (1 + 0.6f * std::sin(k_two_pi * 1.3f * float(t)));
      float saw = 2 * std::fmod(sweep * float(t), 1.0f) - 1;
      x = saw * 0.25f * (0.6f + 0.4f * std::sin(k_two_pi * 9 * float(t)));
      break;
    }
    case Timbre::Buzz: {
      float vib = 1 + 0.03f * std::sin(k_two_pi * 5 * float(t));
      float ph = std::fmod(f * vib * float(t), 1.0f);
      // High for 30% of the cycle and low for 70%: 0.3 * 0.35 equals 0.7 * 0.15, so the pulse
      // averages out to zero.
      x = (ph < 0.3f ? 0.35f : -0.15f) * (0.7f + 0.3f * std::sin(k_two_pi * 3 * float(t)));
      break;
    }
    case Timbre::Chime: {
      float decay = std::exp(-float(t) * 12.0f);
      x = (std::sin(k_two_pi * f * 2 * float(t)) + 0.5f * std::sin(k_two_pi * f * 5.4f * float(t))) * decay * 0.35f;
      break;
    }
  }
  return x * env;
}

void SdlAudioOutput::mix(float* out, int frames) {
  // The buffer is cleared first because voices are added into it, and because the early return for
  // a general pause must leave silence. No voice's time moves during that pause.
  for (int i = 0; i < frames * 2; ++i) out[i] = 0;
  if (paused_all_) return;
  double dt = 1.0 / double(rate_);
  for (auto& v : voices_) {
    // A voice with no gain is skipped whole, so its time stands still and it goes on from the same
    // place once it has volume again.
    if (v.paused || v.gain <= 0) {
      continue;
    }
    for (int i = 0; i < frames; ++i) {
      if (v.time >= v.length) break;
      float s = sample(v) * v.gain;
      out[i * 2] += s;
      out[i * 2 + 1] += s;
      // Pitch is the speed through the clip: at 2 a clip of 1 s sounds an octave higher and ends
      // after 0.5 s. Zero or less holds the time where it is.
      v.time += dt * (v.pitch > 0 ? v.pitch : 0);
    }
  }
  // Bends the sum smoothly into -1..1, so many loud voices together do not clip hard; a lone 0.5
  // comes out near 0.46.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::tanh(out[i]);
}

void SdlAudioOutput::callback(void* self, Uint8* stream, int len) {
  auto* me = static_cast<SdlAudioOutput*>(self);
  // len is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
  me->mix(reinterpret_cast<float*>(stream), len / int(sizeof(float) * 2));
}

}  // namespace app::desktop
