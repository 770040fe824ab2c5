#pragma once
// The trigger volume in front of a door: the player stepping in sets
// IsInside and shows the use hint; anything leaving (no tag test) clears
// IsInside, hides the hint and re-arms the door (its IsDone := false), so
// that the next visit may use it again and an open door may close itself
// while the player is away.
#include "engine/physics/Collider.h"
#include "story/levels/SceneSwitches.h"

namespace story {

inline void door_volume_enter(const engine::Collider& other, bool& inside, engine::SceneObject* hint) {
  if (!is_player(other)) return;
  inside = true;
  set_active(hint, true);
}

template <class Door>
void door_volume_leave(bool& inside, engine::SceneObject* hint, Door* door) {
  inside = false;
  set_active(hint, false);
  if (door) door->IsDone = false;
}

}  // namespace story
