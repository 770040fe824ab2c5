/*
 * Derives the canvas's scale and full-screen rectangle from the device size, read afresh on each
 * call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

float Canvas::scale() const {
  const Device& d = const_cast<Engine&>(engine()).device();
  float rw = reference_resolution.x > 0 ? reference_resolution.x : 1;
  float rh = reference_resolution.y > 0 ? reference_resolution.y : 1;
  float lw = std::log2(float(d.screen_width) / rw);
  float lh = std::log2(float(d.screen_height) / rh);
  float m = clamp01(match);
  // Blending logarithms balances opposite ratios: twice the width and half the height at match 0.5
  // give 1 and -1, so scale 1.
  return std::exp2(lw + (lh - lw) * m);
}

UIRect Canvas::screen_rect() const {
  const Device& d = const_cast<Engine&>(engine()).device();
  return {0, 0, float(d.screen_width), float(d.screen_height)};
}

}  // namespace engine
