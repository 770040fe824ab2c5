#pragma once
// A rectangle on the screen, in pixels, with (0, 0) at the bottom left and
// y growing upwards (the convention of the pointer position).
#include "engine/core/Math.h"

namespace engine {

struct UIRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

}  // namespace engine
