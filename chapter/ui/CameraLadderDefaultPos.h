#pragma once
// The ladder-climbing view (on the template "CameraLaddern", spawned by the
// ladder): it rises by 0.9 units a second up to a height of 6 while sliding
// sideways ever faster, and after 4 s puts the player at "tp_ladder" and
// removes itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

class CameraLadderDefaultPos : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> player;     // "FPSController"
  engine::Ref<engine::SceneObject> ladderTop;  // "tp_ladder"
  float cameraHeight = 0;
  float drift = 0;
  float climbTime = 4;

  void on_first_frame() override;
  void on_frame() override;
  static void describe(engine::Describe<CameraLadderDefaultPos>& d);

 private:
  char line_[48] = {};
};
