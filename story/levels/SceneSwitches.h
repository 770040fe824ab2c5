#pragma once
// Helpers of the warehouse behaviours beside those of LevelHelpers.h:
// telling the player's collider, and showing one line of the subtitle box.
#include <string_view>

#include "engine/core/SceneObject.h"
#include "story/levels/LevelHelpers.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine

namespace story {

// True for a collider on an object tagged "Player".
bool is_player(const engine::Collider& c);

// The subtitle box: one line from the player or from the other speaker.
struct SubtitleBox {
  engine::SceneObject* subtitle = nullptr;
  engine::Text* playerText = nullptr;
  engine::SceneObject* playerLine = nullptr;
  engine::Text* otherText = nullptr;
  engine::SceneObject* otherLine = nullptr;

  // Sets the speaker's label, shows the box and the speaker's line and
  // hides the other speaker's line.
  void show(bool byPlayer, std::string_view text) const;
};

}  // namespace story
