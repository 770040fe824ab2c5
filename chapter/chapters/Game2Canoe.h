#pragma once
// The boat ending (game2_Final 0; otherwise it removes itself on its first
// frame): the boat's navigation agent rows it to "SphereCanoe" while the
// camera "CameraCanoe" follows the look target "CameraLookCanoe", which
// swings left and up for 4 s, rests 3 s, and swings back right and down
// for 3 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"

class Game2Canoe : public engine::Behaviour {
 public:
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::SceneObject> camera;      // "CameraCanoe"
  engine::Ref<engine::SceneObject> lookTarget;  // "CameraLookCanoe"
  float firstTime = 4, pauseTime = 3, secondTime = 3;
  float targetX = 0, targetY = 0;
  int firstDone = 0, pauseDone = 1, secondDone = 1;

  static void describe(engine::Describe<Game2Canoe>& d) {
    d.NS_FIELD(firstTime).NS_FIELD(pauseTime).NS_FIELD(secondTime);
    d.NS_STATE(agent).NS_STATE(camera).NS_STATE(lookTarget).NS_STATE(targetX).NS_STATE(targetY);
    d.NS_STATE(firstDone).NS_STATE(pauseDone).NS_STATE(secondDone);
    d.looks_up("SphereCanoe").looks_up("CameraCanoe").looks_up("CameraLookCanoe");
  }

  void on_first_frame() override;
  void on_frame() override;

 private:
  bool removed_ = false;
};
