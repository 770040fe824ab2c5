/*
 * Pans the look target while panTime lasts, then pins it to the police car, and aims the camera at
 * it last, so that the view uses this frame's position.
 */
#include "chapter/chapters/game2WalkFinish.h"

#include "chapter/chapters/EndingStart.h"
#include "chapter/chapters/LookPan.h"
#include "engine/core/Engine.h"

void game2WalkFinish::on_first_frame() {
  static constexpr chapter::EndingNames k_names{"game2WalkFinish", "SphereWalk", "CameraLookWalk"};
  if (!chapter::start_ending(*this, 1, k_names, agent, lookTarget, targetX, targetY)) {
    removed_ = true;
    return;
  }
  camera = engine().find("CameraWalk");
  copCar = engine().find("CopCar");
}

void game2WalkFinish::on_frame() {
  if (removed_) return;
  const float dt = time().delta;
  if (!panDone) {
    panTime -= dt;
    if (panTime > 0) {
      chapter::pan_look_target(lookTarget.get(), targetX, targetY, -30, 1, dt);
    } else {
      panDone = 1;
      // followDone starts at 1 to hold the following back during the pan; clearing it here lets
      // the line below move the target to the car in this same frame.
      followDone = 0;
    }
  }
  if (!followDone && lookTarget && copCar) lookTarget->set_position(copCar->position());
  chapter::aim_camera(camera.get(), lookTarget.get());
}
