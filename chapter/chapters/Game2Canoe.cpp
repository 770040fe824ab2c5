/*
 * Runs the boat ending's camera as three timed phases, each active while its flag is 0 and opening
 * the next by clearing that one's flag.
 */
#include "chapter/chapters/Game2Canoe.h"

#include "chapter/chapters/EndingStart.h"
#include "chapter/chapters/LookPan.h"
#include "engine/core/Engine.h"

void Game2Canoe::on_first_frame() {
  static constexpr chapter::EndingNames k_names{"Game2Canoe", "SphereCanoe", "CameraLookCanoe"};
  if (!chapter::start_ending(*this, 0, k_names, agent, lookTarget, targetX, targetY)) {
    removed_ = true;
    return;
  }
  camera = engine().find("CameraCanoe");
}

void Game2Canoe::on_frame() {
  if (removed_) return;
  const float dt = time().delta;
  if (!firstDone) {
    firstTime -= dt;
    if (firstTime > 0) {
      // Over 4 seconds this moves the target about 160 left and 4 up; the second swing brings it
      // about 144 back and 6 down.
      chapter::pan_look_target(lookTarget.get(), targetX, targetY, -40, 1, dt);
    } else {
      firstDone = 1;
      pauseDone = 0;
    }
  }
  if (!pauseDone) {
    pauseTime -= dt;
    if (pauseTime < 0) {
      pauseDone = 1;
      secondDone = 0;
    }
  }
  if (!secondDone) {
    secondTime -= dt;
    if (secondTime > 0) chapter::pan_look_target(lookTarget.get(), targetX, targetY, 48, -2, dt);
  }
  // Aimed last, so the camera uses this frame's target position.
  chapter::aim_camera(camera.get(), lookTarget.get());
}
