/*
 * Turns mouse movement into rotation after the frame. Pitch is kept as a running angle and set
 * outright on the camera, while yaw is multiplied onto this object's current rotation.
 */
#include "story/levels/CameraLookAround.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

void CameraLookAround::describe(engine::Describe<CameraLookAround>& d) {
  d.NS_FIELD(playerCamera).required().NS_FIELD(lookSpeed).NS_STATE(lookPitch);
}

void CameraLookAround::on_after_frame() {
  // With lookSpeed 2 and a frame of 0.02 s the rate is 4 degrees per unit of axis.
  const float rate = lookSpeed * time().delta * 100;
  // The clamp keeps the view from tipping over past straight up or down.
  lookPitch = engine::clamp(lookPitch - input().axis("Mouse Y") * rate, -90, 90);
  if (playerCamera) playerCamera->set_local_rotation(engine::Quat::euler(lookPitch, 0, 0));
  const float yaw = input().axis("Mouse X") * rate;
  object().set_local_rotation(object().local_rotation() * engine::Quat::euler(0, yaw, 0));
}
