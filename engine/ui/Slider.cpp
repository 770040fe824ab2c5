/*
 * Keeps a number fitted to a range and reports when the fitted number changes. Until on_create the
 * setters only store what they get, and on_create then fits the value and resolves the bindings.
 * After that, range changes and drags go through set_value, so they notify like any other change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Slider::describe(Describe<Slider>& d) {
  d.scene_key("slider")
      .field_fn<float>("min", [](Slider& s, const float& v) { s.set_range(v, s.max_); },
                       [](const Slider& s) { return s.min_; })
      .field_fn<float>("max", [](Slider& s, const float& v) { s.set_range(s.min_, v); },
                       [](const Slider& s) { return s.max_; })
      .field_fn<bool>("whole_numbers", [](Slider& s, const bool& v) { s.set_whole_numbers(v); },
                      [](const Slider& s) { return s.whole_; })
      .field_fn<float>("value", [](Slider& s, const float& v) { s.set_value(v); },
                       [](const Slider& s) { return s.value_; })
      .NS_FIELD(on_change)
      .NS_FIELD(interactable)
      .NS_FIELD(raycast_target);
}

// NaN becomes min_, and the bounds may be given in either order. With 0..10 and whole numbers,
// 12.3 gives 10 and 3.6 gives 4.
float Slider::fit(float v) const {
  if (std::isnan(v)) v = min_;
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::set_value_without_notify(float v) { value_ = created_ ? fit(v) : v; }

void Slider::set_value(float v) {
  // Before creation (the scene's fields) the value is only stored; the range
  // may come later in the file.
  if (!created_) {
    value_ = v;
    return;
  }
  // The fitted value is what is compared: setting 15 on a 0..10 slider already at 10 calls no one.
  float nv = fit(v);
  if (nv == value_) return;
  value_ = nv;
  Value arg(value_);
  for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i](value_);
  fire_bindings(on_change, engine(), &arg);
}

void Slider::set_range(float min_v, float max_v) {
  min_ = min_v;
  max_ = max_v;
  // Fits the old value to the new range: 8 in 0..10 becomes 5 when the range shrinks to 0..5, and
  // the listeners hear of it.
  if (created_) set_value(value_);
}

void Slider::set_whole_numbers(bool on) {
  whole_ = on;
  if (created_) set_value(value_);
}

// An empty range gives 0 instead of a division by zero.
float Slider::normalized() const { return max_ == min_ ? 0.f : (value_ - min_) / (max_ - min_); }

void Slider::on_create() {
  created_ = true;
  value_ = fit(value_);
  resolve_bindings(on_change, object(), "on_change", true);
}

void Slider::drag_to(const PointerEvent& e) {
  if (!can_interact()) return;
  UIRect r = screen_rect();
  if (r.w <= 0) return;
  // A track 200 wide starting at x 100 with the pointer at 150 gives t 0.25, so 2.5 in the range
  // 0..10.
  float t = clamp01((e.position.x - r.x) / r.w);
  set_value(min_ + (max_ - min_) * t);
}

}  // namespace engine
