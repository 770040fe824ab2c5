/*
 * Adds the look input to two stored target rotations and writes those to the body and the camera.
 * Each call builds on the targets, not on the objects' present rotations, so Init() has to run
 * before the first LookRotation() and again after anything else turns the objects, or that turn is
 * overwritten.
 */
#include "chapter/actors/MouseLook.h"

#include <cmath>

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace chapter {

using engine::Quat;
using engine::Vec3;

void MouseLook::Init(engine::SceneObject& character, engine::SceneObject& camera) {
  characterTargetRotation = character.local_rotation();
  cameraTargetRotation = camera.local_rotation();
}

Quat MouseLook::ClampRotationAroundXAxis(Quat q, float minimum, float maximum) {
  if (q.w == 0) return q;
  q.x /= q.w;
  q.y /= q.w;
  q.z /= q.w;
  q.w = 1;
  // For a pitch of 100 with a limit of 90, x is tan(50°), about 1.19; the angle comes back as 100,
  // is clamped to 90, and x becomes tan(45°) = 1.
  float angle = 2.0f * engine::k_rad_to_deg * std::atan(q.x);
  angle = engine::clamp(angle, minimum, maximum);
  q.x = std::tan(0.5f * engine::k_deg_to_rad * angle);
  return q;
}

void MouseLook::LookRotation(engine::SceneObject& character, engine::SceneObject& camera,
                             const engine::Input& input, float dt) {
  if (!VariblesGlobal::MouseLookControll) return;
  const float yaw = LookAxis.x * VariblesGlobal::Sensitivity;
  const float pitch = LookAxis.y * VariblesGlobal::Sensitivity;
  characterTargetRotation = characterTargetRotation * Quat::euler(0, yaw, 0);
  cameraTargetRotation = cameraTargetRotation * Quat::euler(-pitch, 0, 0);
  if (clampVerticalRotation)
    cameraTargetRotation = ClampRotationAroundXAxis(cameraTargetRotation, MinimumX, MaximumX);
  if (smooth) {
    // Covers a fraction of the remaining turn per call: with smoothTime 5 and dt 0.02, a tenth.
    character.set_local_rotation(Quat::slerp(character.local_rotation(), characterTargetRotation, smoothTime * dt));
    camera.set_local_rotation(Quat::slerp(camera.local_rotation(), cameraTargetRotation, smoothTime * dt));
  } else {
    character.set_local_rotation(characterTargetRotation);
    camera.set_local_rotation(cameraTargetRotation);
  }
  UpdateCursorLock(input);
}

void MouseLook::SetCursorLock(bool value) {
  lockCursor = value;
  // Switching the lock off frees the cursor at once; switching it on waits for the next pointer
  // release in UpdateCursorLock().
  if (!lockCursor) cursorLocked = false;
}

void MouseLook::UpdateCursorLock(const engine::Input& input) {
  if (!lockCursor) return;
  if (input.key_released(engine::Key::Escape))
    cursorLocked = false;
  else if (input.pointer_released())
    cursorLocked = true;
}

}  // namespace chapter
