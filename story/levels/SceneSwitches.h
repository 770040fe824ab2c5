#pragma once
// Small helpers that the story behaviours share for the objects their
// fields name: switching an optional object on or off, and showing one
// line of the subtitle box.
#include <string_view>

#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
class Collider;
class Text;
}  // namespace engine

namespace story {

// Switches `o` on or off; a reference that is not set is skipped.
inline void set_active(engine::SceneObject* o, bool on) {
  if (o) o->set_active(on);
}

// Plays `s` if it is set.
void play(engine::AudioSource* s);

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
