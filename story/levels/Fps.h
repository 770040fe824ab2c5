#pragma once
// The frame-rate label at the top left of the screen. It sits on the object
// tagged "FPS", which the settings screen shows or hides.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class Fps : public engine::Behaviour {
 public:
  // Smoothed real seconds per frame.
  float averageFrameTime = 0;

  void on_frame() override;
  void on_draw_overlay() override;

  static void describe(engine::Describe<Fps>& d) { d.NS_STATE(averageFrameTime); }

 private:
  char text_[32] = {};
};
