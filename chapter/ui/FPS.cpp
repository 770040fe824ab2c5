/*
 * Measures the frame rate from the frame delta and draws its extremes as text. The first frame
 * lifts the device's frame limits; after that the overlay callback does it all: restart the window
 * when due, count this frame, then draw.
 */
#include "chapter/ui/FPS.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Overlay.h"

namespace {
constexpr float k_reset_seconds = 2;
constexpr int k_target_frame_rate = 900;
}  // namespace

void FPS::describe(engine::Describe<FPS>& d) {
  d.NS_STATE(labelRect).NS_STATE(minFps).NS_STATE(maxFps).NS_STATE(labelSize).NS_STATE(labelColour).NS_FIELD(resetTimer);
}

void FPS::on_first_frame() {
  device().vsync = false;
  device().target_frame_rate = k_target_frame_rate;
  labelRect = {10, 10, 400, 100};
  log().info("#" + engine().scene_name());
}

void FPS::on_draw_overlay() {
  resetTimer -= time().delta;
  if (resetTimer < 0) {
    resetTimer = k_reset_seconds;
    // Both start beyond real rates so that the next frame replaces them: frames of 0.02 s and 0.01
    // s then give Min 50 and Max 100.
    minFps = 9999;
    maxFps = 0;
  }
  labelSize = 30;
  labelColour = engine::Color::white();
  // A frame without time (the first of a run) has no rate to count.
  if (time().delta > 0) {
    const float rate = std::nearbyint(1.0f / time().delta);  // halves to even
    if (rate < minFps) minFps = rate;
    if (rate > maxFps) maxFps = rate;
  }
  engine::Overlay* overlay = engine::Overlay::of(engine());
  if (!overlay) return;
  std::snprintf(text_, sizeof text_, "FPS Min:%.0f Max:%.0f", minFps, maxFps);
  overlay->label(labelRect[0], labelRect[1], labelRect[2], labelRect[3], text_, labelSize, labelColour);
}
