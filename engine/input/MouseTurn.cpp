/*
 * Steers an angle by feedback: each delta call first measures what the last one turned, then sizes
 * the next by the averaged gain.
 */
#include "engine/input/MouseTurn.h"

#include <algorithm>
#include <cmath>

namespace engine {

float wrap_degrees(float a) {
  // 190 becomes 10, then -170; a negative remainder is lifted by 360 first.
  a = std::fmod(a + 180.0f, 360.0f);
  if (a < 0) a += 360.0f;
  return a - 180.0f;
}

void MouseTurn::reset(float angle) {
  gain_ = 0;
  sent_ = 0;
  last_ = angle;
}

float MouseTurn::delta(float angle, float want) {
  if (std::fabs(sent_) > 1e-4f) {
    const float turned = wrap_degrees(angle - last_);
    if (std::fabs(turned) > 1e-3f) {
      const float g = turned / sent_;
      gain_ = gain_ == 0 ? g : 0.5f * (gain_ + g);
    }
  }
  last_ = angle;
  sent_ = 0;
  const float err = wrap_degrees(want - angle);
  if (std::fabs(err) <= k_close_enough) return 0;
  const float turn = std::clamp(err, -k_max_per_frame, k_max_per_frame);
  // With no gain yet, a half-unit probe gives the next call something to measure.
  sent_ = gain_ != 0 ? std::clamp(turn / gain_, -100.0f, 100.0f) : (err > 0 ? 0.5f : -0.5f);
  return sent_;
}

}  // namespace engine
