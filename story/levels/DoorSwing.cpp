/*
 * Provides the hinge motion, the toggle and the prompt for swinging doors, holding no state of its
 * own.
 */
#include "story/levels/DoorSwing.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "story/levels/LevelHelpers.h"

namespace story {

void swing_towards(engine::SceneObject* pivot, float yaw, float t) {
  if (!pivot) return;
  const engine::Quat target = engine::Quat::euler(0, yaw, 0);
  // Each call covers the fraction t of the turn that remains: from 0 towards 90 degrees with t at
  // 0.1, it reaches 9 and then 17.1.
  pivot->set_rotation(engine::Quat::slerp(pivot->rotation(), target, engine::clamp01(t)).normalized());
}

float toggle_swing(bool& isOpen, engine::AudioSource* sound, const engine::SceneObject& door, engine::Vec3 pos) {
  isOpen = !isOpen;
  play(sound);
  if (!isOpen) return 0;
  // The sign of the dot product tells the side: a position 2 units ahead along forward gives 2,
  // hence +90.
  return engine::dot(door.forward(), pos - door.position()) <= 0 ? -90.0f : 90.0f;
}

std::string_view door_description(bool locked, bool open) {
  if (locked) return "Door is locked";
  return open ? "Press 'E' to close the door" : "Press 'E' to open the door";
}

}  // namespace story
