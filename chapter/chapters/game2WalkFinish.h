#pragma once
// The bridge ending (game2_Final 1; otherwise it removes itself on its
// first frame): the walker's navigation agent takes it to "SphereWalk";
// the camera "CameraWalk" follows the look target "CameraLookWalk", which
// pans left and up for 2 s and then rides with the police car "CopCar".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"

class game2WalkFinish : public engine::Behaviour {
 public:
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::SceneObject> lookTarget;  // "CameraLookWalk"
  engine::Ref<engine::SceneObject> camera;      // "CameraWalk"
  engine::Ref<engine::SceneObject> copCar;      // "CopCar"
  float panTime = 2;
  float targetX = 0, targetY = 0;
  int panDone = 0, followDone = 1;

  static void describe(engine::Describe<game2WalkFinish>& d) {
    d.NS_FIELD(panTime);
    d.NS_STATE(agent).NS_STATE(lookTarget).NS_STATE(camera).NS_STATE(copCar).NS_STATE(targetX).NS_STATE(targetY);
    d.NS_STATE(panDone).NS_STATE(followDone);
    d.looks_up("SphereWalk").looks_up("CameraLookWalk").looks_up("CameraWalk").looks_up("CopCar");
  }

  void on_first_frame() override;
  void on_frame() override;

 private:
  bool removed_ = false;
};
