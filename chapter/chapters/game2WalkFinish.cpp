#include "chapter/chapters/game2WalkFinish.h"

#include "chapter/chapters/LookPan.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void game2WalkFinish::on_first_frame() {
  engine::Engine& e = engine();
  if (VariblesGlobal::game2_Final != 1) {
    removed_ = true;
    e.destroy(object());
    return;
  }
  agent = object().get<engine::NavAgent>();
  if (engine::SceneObject* goal = e.find("SphereWalk"); goal && agent) agent->set_destination(goal->position());
  else log().error("game2WalkFinish: needs a navigation agent on its object and an object \"SphereWalk\"");
  lookTarget = e.find("CameraLookWalk");
  camera = e.find("CameraWalk");
  copCar = e.find("CopCar");
  if (lookTarget) {
    targetX = lookTarget->position().x;
    targetY = lookTarget->position().y;
  } else {
    log().error("game2WalkFinish: no object \"CameraLookWalk\" for the camera to follow");
  }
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
      followDone = 0;
    }
  }
  if (!followDone && lookTarget && copCar) lookTarget->set_position(copCar->position());
  chapter::aim_camera(camera.get(), lookTarget.get());
}
