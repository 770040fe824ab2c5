#pragma once
// A slider ("slider"): a value within [min, max], optionally whole numbers.
// Setting the value clamps (and rounds) it; when the result differs from
// the old value the change listeners run, then the scene's on_change
// bindings, with the new value. The value a scene gives is clamped when the
// slider is created, without calling anyone.
#include <functional>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBinding.h"

namespace engine {

class Slider : public Selectable {
 public:
  std::vector<UIBinding> on_change;

  float value() const { return value_; }
  void set_value(float v);
  void set_value_without_notify(float v);
  float min_value() const { return min_; }
  float max_value() const { return max_; }
  bool whole_numbers() const { return whole_; }
  void set_range(float min_v, float max_v);
  void set_whole_numbers(bool on);
  // 0..1 along the range.
  float normalized() const;

  void add_listener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }
  void remove_all_listeners() { listeners_.clear(); }

  void pointer_down(const PointerEvent& e) override { drag_to(e); }
  void pointer_drag(const PointerEvent& e) override { drag_to(e); }
  void on_create() override;

  static void describe(Describe<Slider>& d);

 private:
  float fit(float v) const;
  void drag_to(const PointerEvent& e);

  std::vector<std::function<void(float)>> listeners_;
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  bool created_ = false;
};

}  // namespace engine
