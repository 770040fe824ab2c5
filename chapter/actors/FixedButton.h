#pragma once
// A screen button held down: Pressed while a press on it lasts.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class FixedButton : public engine::Behaviour {
 public:
  void on_ui_pointer_down(engine::PointerEvent&) override { Pressed = true; }
  void on_ui_pointer_up(engine::PointerEvent&) override { Pressed = false; }

  static void describe(engine::Describe<FixedButton>& d);

  bool Pressed = false;
};
