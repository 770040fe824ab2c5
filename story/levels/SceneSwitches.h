#pragma once
// Telling the player's collider in trigger hooks; the other helpers that
// the story behaviours share are in LevelHelpers.h.
#include "story/levels/LevelHelpers.h"

namespace engine {
class Collider;
}

namespace story {

// True for a collider on an object tagged "Player".
bool is_player(const engine::Collider& c);

}  // namespace story
