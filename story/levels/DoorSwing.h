#pragma once
// What the story game's swinging doors (SmartDoor and the all-done door)
// share: the eased swing of the hinge and the look-and-use prompt.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace story {

// Turns `pivot` from its current rotation towards the world rotation with
// yaw `yaw` degrees (no pitch or roll), by the interpolation factor `t`
// (clamped to 0..1). A pivot that is not set is skipped.
void swing_towards(engine::SceneObject* pivot, float yaw, float t);

// A toggle of the door `door`: `isOpen` flips and `sound` plays. Returns the
// new yaw offset: opening, a quarter turn away from `pos` (-90 when `pos` is
// behind the door's forward side or level with it, +90 in front of it);
// closing, 0.
float toggle_swing(bool& isOpen, engine::AudioSource* sound, const engine::SceneObject& door, engine::Vec3 pos);

// "Door is locked" while locked; otherwise the prompt to open or close.
std::string_view door_description(bool locked, bool open);

}  // namespace story
