#pragma once
// The on-screen joystick ("joystick"): a press inside it and a drag set the
// touch-input layer's axes ("Horizontal", "Vertical" by default) to the
// offset from its centre over its radius, within the unit circle; the
// release (or hiding it) puts them back to 0. The axes change at the next
// frame's input sample, like every other input source.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Joystick : public Selectable {
 public:
  std::string horizontal_axis = "Horizontal";
  std::string vertical_axis = "Vertical";
  float radius = 0;  // reference units; 0: half the element's width

  Vec2 value() const { return value_; }
  bool held() const { return held_; }

  void pointer_down(const PointerEvent& e) override;
  void pointer_drag(const PointerEvent& e) override;
  void pointer_up(const PointerEvent& e) override;
  void on_disable() override;

  static void describe(Describe<Joystick>& d);

 private:
  void write(Vec2 v);
  Vec2 value_{};
  bool held_ = false;
};

}  // namespace engine
