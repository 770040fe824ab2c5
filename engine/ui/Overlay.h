#pragma once
// The immediate-mode overlay: behaviours write labels in on_draw_overlay;
// the list is cleared each frame before that (in the update phase), and a
// front end draws what the frame left. Coordinates are screen pixels with
// (0, 0) at the top left and y growing downwards, as overlay rectangles are
// usually written. Labels keep their storage from frame to frame, so a
// steady overlay allocates nothing.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

class Engine;

struct OverlayLabel {
  float x = 0, y = 0, w = 0, h = 0;
  std::string text;
  int size = 14;
  Color color = Color::white();
};

class Overlay : public System {
 public:
  void label(float x, float y, float w, float h, std::string_view text, int size = 14, Color color = Color::white());
  std::span<const OverlayLabel> labels() const { return {labels_.data(), count_}; }
  // The first label holding `part`, or null (for tests and scripts).
  const OverlayLabel* find(std::string_view part) const;
  void clear() { count_ = 0; }

  void update_phase(Engine&, float) override { clear(); }

  // The overlay of a run (null if the presentation module is not installed).
  static Overlay* of(Engine& engine);

 private:
  std::vector<OverlayLabel> labels_;
  std::size_t count_ = 0;
};

}  // namespace engine
