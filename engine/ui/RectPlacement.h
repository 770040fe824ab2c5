#pragma once
// The placement of a UI element ("rect", usually written at object level:
// `rect: {anchor: center, position: [0, -200], size: [300, 80]}`).
// In reference units of its canvas, relative to the nearest ancestor with a
// placement (or the canvas): the anchors pick points of the parent's rect
// (0..1; equal anchors pin a point, different ones stretch), `position`
// moves the pivot from the anchor point, `size` is the size (added to the
// stretched span when the anchors differ), `pivot` is the point of the
// element that sits on that spot.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;

// A named anchor as written in scene files (checked when the file is read).
struct AnchorName {
  std::string name;
};
bool is_anchor_name(const std::string& name);

template <>
struct FieldTraits<AnchorName> {
  static const FieldType& type();
  static bool set(AnchorName& f, const Value& v) {
    auto* s = v.get_if<std::string>();
    if (!s || !is_anchor_name(*s)) return false;
    f.name = *s;
    return true;
  }
  static Value get(const AnchorName& f) { return Value(f.name); }
};

class RectPlacement : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};

  // Named anchors: center, top, bottom, left, right, top_left, top_right,
  // bottom_left, bottom_right, stretch. False for any other name.
  bool set_anchor(const std::string& name);
  std::string anchor_name() const;
  void set_size(Vec2 s) { size = s; }

  // Where it is on the screen now, in pixels.
  UIRect screen_rect() const;
  Canvas* canvas() const;

  void on_enable() override { resolved_ = false; }

  static void describe(Describe<RectPlacement>& d);

 private:
  void resolve() const;
  mutable bool resolved_ = false;
  mutable const RectPlacement* parent_ = nullptr;
  mutable Canvas* canvas_ = nullptr;
};

}  // namespace engine
