#pragma once
// The chapter game's frame-rate overlay: the lowest and highest rate of the
// last 2 s of frame time, "FPS Min:<min> Max:<max>", at the top left. On its
// first frame it asks the device for unlimited frames (no vertical sync,
// target 900 frames a second) and logs "#" and the scene's name.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

class FPS : public engine::Behaviour {
 public:
  std::vector<float> labelRect{0, 0, 0, 0};  // x, y, width, height in screen pixels
  float minFps = 9999;
  float maxFps = 0;
  int labelSize = 30;                        // the label's text style
  engine::Color labelColour = engine::Color::white();
  float resetTimer = 2;

  void on_first_frame() override;
  void on_draw_overlay() override;
  static void describe(engine::Describe<FPS>& d);

 private:
  char text_[64] = {};
};
