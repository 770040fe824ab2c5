#pragma once
// A screen area that reports finger drags: while a press that began on the
// area is held, TouchDist is the pointer's movement since the last frame (in
// screen pixels), read from the touch that pressed it when that touch is
// still known, else from the mouse pointer. Its own graphic is made
// transparent on the first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

class FixedTouchField : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_frame() override;
  void on_ui_pointer_down(engine::PointerEvent& e) override;
  void on_ui_pointer_up(engine::PointerEvent& e) override;

  static void describe(engine::Describe<FixedTouchField>& d);

  engine::Vec2 TouchDist{};
  engine::Vec2 PointerOld{};
  bool Pressed = false;

 private:
  int pointerId = -1;
};
