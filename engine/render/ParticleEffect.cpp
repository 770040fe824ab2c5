/*
 * Runs an effect's clock and counts emitted particles without simulating any. Enabling lists the
 * effect with RenderSystem, whose update calls advance; play restarts the clock and count, while
 * stop leaves both readable.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// "emitted" is read-only: its setter discards the value.
void ParticleEffect::describe(Describe<ParticleEffect>& d) {
  d.scene_key("particles")
      .NS_FIELD(looping)
      .NS_FIELD(duration)
      .NS_FIELD(start_speed)
      .NS_FIELD(start_size_min)
      .NS_FIELD(start_size_max)
      .NS_FIELD(emission_rate)
      .NS_FIELD(play_on_load)
      .field_fn<bool>("playing", [](ParticleEffect& p, const bool& on) { on ? p.play() : p.stop(); },
                      [](const ParticleEffect& p) { return p.playing(); }, false)
      .field_fn<float>("emitted", [](ParticleEffect&, const float&) {},
                       [](const ParticleEffect& p) { return float(p.emitted()); }, false)
      .NS_OP(Play)
      .NS_OP(Stop);
}

void ParticleEffect::set_start_size(float min_size, float max_size) {
  start_size_min = std::min(min_size, max_size);
  start_size_max = std::max(min_size, max_size);
}

void ParticleEffect::play() {
  playing_ = true;
  time_ = 0;
  carry_ = 0;
  emitted_ = 0;
}

void ParticleEffect::stop() { playing_ = false; }

void ParticleEffect::advance(float dt) {
  if (!playing_ || dt <= 0) return;
  double step = dt;
  // Cuts a one-shot's last step at its end, so a long frame emits nothing extra: at time 4 of 5, a
  // dt of 3 counts as 1. The max covers a duration lowered below the current time.
  if (!looping && time_ + step >= duration) step = std::max(0.0, double(duration) - time_);
  time_ += step;
  // Fractions carry over: at rate 10, two steps of 0.25 emit 2, then 3.
  carry_ += step * std::max(0.f, emission_rate);
  double whole = std::floor(carry_);
  emitted_ += std::uint64_t(whole);
  carry_ -= whole;
  if (!looping && time_ >= duration) playing_ = false;
}

void ParticleEffect::on_enable() {
  if (auto* s = engine().system<RenderSystem>()) s->particles.add(this);
  if (play_on_load) play();
}
void ParticleEffect::on_disable() {
  stop();
  if (auto* s = engine().system<RenderSystem>()) s->particles.remove(this);
}
void ParticleEffect::on_destroy() {
  if (auto* s = engine().system<RenderSystem>()) s->particles.remove(this);
}

}  // namespace engine
