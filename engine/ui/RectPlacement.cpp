/*
 * Works out where a UI element sits on the screen from its anchors, pivot, position and size. The
 * rectangle is computed afresh on every call, climbing from parent to parent until the canvas
 * gives its own. The canvas and the parent placement are looked up once by resolve() and kept
 * until on_enable clears resolved_. One table of names serves to set anchors, to name them back
 * and to check what a scene gives.
 */
#include "engine/ui/RectPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// The anchors and pivots a name stands for.
struct NamedAnchor {
  const char* name;
  Vec2 min, max;
};
constexpr NamedAnchor k_anchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top_left", {0, 1}, {0, 1}},
    {"top_right", {1, 1}, {1, 1}},          {"bottom_left", {0, 0}, {0, 0}},
    {"bottom_right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
};
}  // namespace


void RectPlacement::describe(Describe<RectPlacement>& d) {
  d.scene_key("rect")
      .field_fn<AnchorName>("anchor", [](RectPlacement& r, const AnchorName& n) { r.set_anchor(n.name); },
                            [](const RectPlacement& r) { return AnchorName{r.anchor_name()}; })
      .NS_FIELD(anchor_min)
      .NS_FIELD(anchor_max)
      .NS_FIELD(pivot)
      .NS_FIELD(position)
      .NS_FIELD(size);
}

// "custom" is not in the table, so set_anchor refuses it and leaves the anchors as they are.
std::string RectPlacement::anchor_name() const {
  for (auto& a : k_anchors)
    if (anchor_min == a.min && anchor_max == a.max) return a.name;
  return "custom";
}

bool is_anchor_name(const std::string& name) {
  for (auto& a : k_anchors)
    if (name == a.name) return true;
  return false;
}

// The check returns an empty string for a good value and the error text otherwise. The text lists
// the names by hand, so it has to follow k_anchors.
const FieldType& FieldTraits<AnchorName>::type() {
  static const FieldType t{FieldKind::String, nullptr, nullptr, nullptr, nullptr, [](const Value& v) {
                             auto* s = v.get_if<std::string>();
                             return s && is_anchor_name(*s)
                                        ? std::string()
                                        : std::string("expected center, top, bottom, left, right, top_left, top_right, "
                                                      "bottom_left, bottom_right or stretch");
                           }};
  return t;
}

bool RectPlacement::set_anchor(const std::string& name) {
  for (auto& a : k_anchors)
    if (name == a.name) {
      anchor_min = a.min;
      anchor_max = a.max;
      return true;
    }
  return false;
}

// The first placement met on the way up becomes the parent. The canvas test comes first in each
// step, so a placement on the canvas's own object is never taken as parent; such elements use the
// canvas rectangle directly.
void RectPlacement::resolve() const {
  // Set even when no canvas is found, so an element outside one does not search again on each
  // call.
  resolved_ = true;
  parent_ = nullptr;
  canvas_ = nullptr;
  if (object().get<Canvas>()) {
    canvas_ = object().get<Canvas>();
    return;
  }
  for (SceneObject* p = object().parent(); p; p = p->parent()) {
    if (auto* c = p->get<Canvas>()) {
      canvas_ = c;
      break;
    }
    if (!parent_)
      if (auto* r = p->get<RectPlacement>()) parent_ = r;
  }
}

Canvas* RectPlacement::canvas() const {
  if (!resolved_) resolve();
  return canvas_;
}

UIRect RectPlacement::screen_rect() const {
  if (!resolved_) resolve();
  if (!canvas_) return {};
  // The placement on the canvas object itself is the whole canvas; its anchors and size are not
  // used.
  if (canvas_->object().get<RectPlacement>() == this) return canvas_->screen_rect();
  UIRect pr = parent_ ? parent_->screen_rect() : canvas_->screen_rect();
  float s = canvas_->scale();
  // Example: parent 1600x1200 at (0, 0), scale 2, centre anchors and pivot, position (0, -200),
  // size (300, 80). Both anchor points are (800, 600), sz is (600, 160), pp is (800, 200), and the
  // result is x 500, y 120, 600 by 160.
  Vec2 amin{pr.x + pr.w * anchor_min.x, pr.y + pr.h * anchor_min.y};
  Vec2 amax{pr.x + pr.w * anchor_max.x, pr.y + pr.h * anchor_max.y};
  Vec2 sz{amax.x - amin.x + size.x * s, amax.y - amin.y + size.y * s};
  Vec2 pp{amin.x + (amax.x - amin.x) * pivot.x + position.x * s, amin.y + (amax.y - amin.y) * pivot.y + position.y * s};
  return {pp.x - sz.x * pivot.x, pp.y - sz.y * pivot.y, sz.x, sz.y};
}

}  // namespace engine
