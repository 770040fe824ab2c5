#pragma once
// A text label ("text"): text, font size, colour and alignment. Line breaks
// in the text are shown as separate lines.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/ui/UIElement.h"

namespace engine {

class Text : public UIElement {
 public:
  std::string text;
  int size = 14;
  Color color = Color::white();
  std::string align = "center";  // left, center or right

  // Assigns without allocating when the old text had room.
  void set_text(std::string_view t) { text.assign(t.data(), t.size()); }
  std::size_t line_count() const;
  std::string_view line(std::size_t i) const;

  static void describe(Describe<Text>& d) {
    d.scene_key("text")
        .NS_FIELD(text)
        .NS_FIELD(size)
        .NS_FIELD(color)
        .NS_FIELD(align)
        .NS_FIELD(raycast_target);
  }
};

}  // namespace engine
