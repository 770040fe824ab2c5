#pragma once
// A particle effect ("particles"): play, stop, looping, duration, start
// speed, start size range and emission rate. Headless it keeps the clock
// and the count of particles emitted; a front end may draw them.
// A one-shot effect (looping false) stops playing when its duration ends.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  bool looping = true;
  float duration = 5;
  float start_speed = 5;
  float start_size_min = 1;
  float start_size_max = 1;
  float emission_rate = 10;  // particles per second
  bool play_on_load = true;

  void play();
  void stop();
  bool playing() const { return playing_; }
  double time() const { return time_; }
  std::uint64_t emitted() const { return emitted_; }
  void set_start_size(float min_size, float max_size);

  void advance(float dt);

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  void Play() { play(); }
  void Stop() { stop(); }

  static void describe(Describe<ParticleEffect>& d);

 private:
  bool playing_ = false;
  double time_ = 0;
  double carry_ = 0;
  std::uint64_t emitted_ = 0;
};

}  // namespace engine
