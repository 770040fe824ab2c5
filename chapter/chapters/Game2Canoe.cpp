#include "chapter/chapters/Game2Canoe.h"

#include "chapter/chapters/LookPan.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void Game2Canoe::on_first_frame() {
  engine::Engine& e = engine();
  if (VariblesGlobal::game2_Final != 0) {
    removed_ = true;
    e.destroy(object());
    return;
  }
  agent = object().get<engine::NavAgent>();
  if (engine::SceneObject* goal = e.find("SphereCanoe"); goal && agent) agent->set_destination(goal->position());
  else log().error("Game2Canoe: needs a navigation agent on its object and an object \"SphereCanoe\"");
  camera = e.find("CameraCanoe");
  lookTarget = e.find("CameraLookCanoe");
  if (lookTarget) {
    targetX = lookTarget->position().x;
    targetY = lookTarget->position().y;
  } else {
    log().error("Game2Canoe: no object \"CameraLookCanoe\" for the camera to follow");
  }
}

void Game2Canoe::on_frame() {
  if (removed_) return;
  const float dt = time().delta;
  if (!firstDone) {
    firstTime -= dt;
    if (firstTime > 0) {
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
  chapter::aim_camera(camera.get(), lookTarget.get());
}
