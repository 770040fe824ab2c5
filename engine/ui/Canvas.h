#pragma once
// A UI canvas ("canvas"): the root of a UI hierarchy, laid out in a
// reference resolution and scaled to the screen (matching width and height
// by `match`: 0 width, 1 height, 0.5 both evenly).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 reference_resolution{1920, 1080};
  float match = 0.5f;
  int sort_order = 0;  // higher canvases are drawn (and hit) above lower ones

  // Screen pixels per reference unit.
  float scale() const;
  // The whole screen.
  UIRect screen_rect() const;

  static void describe(Describe<Canvas>& d) {
    d.scene_key("canvas")
        .NS_FIELD(reference_resolution)
        .NS_FIELD(match)
        .NS_FIELD(sort_order);
  }
};

}  // namespace engine
