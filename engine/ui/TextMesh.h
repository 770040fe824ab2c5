#pragma once
// A 3D text in the world ("text_mesh"): signs and labels on objects.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

class TextMesh : public Component {
 public:
  std::string text;
  float size = 1;
  Color color = Color::white();

  void set_text(std::string_view t) { text.assign(t.data(), t.size()); }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  static void describe(Describe<TextMesh>& d) {
    d.scene_key("text_mesh").NS_FIELD(text).NS_FIELD(size).NS_FIELD(color);
  }
};

}  // namespace engine
