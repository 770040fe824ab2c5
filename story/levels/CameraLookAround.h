#pragma once
// Free look for a fixed view (a seated or a hiding camera): "Mouse Y"
// pitches the camera, "Mouse X" turns this object. It ignores CamSpeedM, so
// it keeps working while the player's own look is frozen.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class CameraLookAround : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> playerCamera;
  float lookSpeed = 2;

  float lookPitch = 0;  // degrees, within -90..90

  void on_after_frame() override;

  static void describe(engine::Describe<CameraLookAround>& d);
};
