#pragma once
// What the story game's swinging doors (SmartDoor and the all-done door)
// share: the eased swing of the hinge and the look-and-use prompt.
#include <string_view>

namespace engine {
class SceneObject;
}

namespace story {

// Turns `pivot` from its current rotation towards the world rotation with
// yaw `yaw` degrees (no pitch or roll), by the interpolation factor `t`
// (clamped to 0..1). A pivot that is not set is skipped.
void swing_towards(engine::SceneObject* pivot, float yaw, float t);

// "Door is locked" while locked; otherwise the prompt to open or close.
std::string_view door_description(bool locked, bool open);

}  // namespace story
