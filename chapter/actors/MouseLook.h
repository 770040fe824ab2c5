#pragma once
// Turning the body and the camera from a two-axis look input scaled by the
// look sensitivity (VariblesGlobal::Sensitivity): x turns the body about the
// vertical axis, y tilts the camera about its horizontal axis, both in
// degrees per unit of input and with no frame-time factor. The pitch is kept
// within [MinimumX, MaximumX]. A plain record held by whatever drives the
// look (the player's walker); VariblesGlobal::MouseLookControll false stops
// it turning anything.
//
// The pointer lock is kept as state here (cursorLocked); the desktop front
// end captures and frees the real cursor itself.
#include "engine/core/Math.h"

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace chapter {

class MouseLook {
 public:
  bool clampVerticalRotation = true;
  float MinimumX = -90;
  float MaximumX = 90;
  bool smooth = false;
  float smoothTime = 5;
  bool lockCursor = true;
  engine::Vec2 LookAxis{};  // this frame's look input, written by the driver before each call

  void Init(engine::SceneObject& character, engine::SceneObject& camera);
  // `dt` is the frame time, used only when smoothing.
  void LookRotation(engine::SceneObject& character, engine::SceneObject& camera, const engine::Input& input,
                    float dt);
  void SetCursorLock(bool value);
  void UpdateCursorLock(const engine::Input& input);

  bool cursor_locked() const { return cursorLocked; }
  engine::Quat character_target() const { return characterTargetRotation; }
  engine::Quat camera_target() const { return cameraTargetRotation; }

  // The rotation about x kept within the limits (w normalised to 1, the angle
  // as 2 atan(x), clamped, and back as tan(angle / 2)).
  static engine::Quat ClampRotationAroundXAxis(engine::Quat q, float minimum, float maximum);

 private:
  engine::Quat characterTargetRotation{};
  engine::Quat cameraTargetRotation{};
  bool cursorLocked = true;
};

}  // namespace chapter
