#pragma once
// An image ("image"): a sprite by name and a colour with alpha (a plain
// coloured panel without a sprite).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/ui/UIElement.h"

namespace engine {

class Image : public UIElement {
 public:
  std::string sprite;
  Color color = Color::white();

  static void describe(Describe<Image>& d) {
    d.scene_key("image")
        .NS_FIELD(sprite)
        .NS_FIELD(color)
        .NS_FIELD(raycast_target);
  }
};

}  // namespace engine
