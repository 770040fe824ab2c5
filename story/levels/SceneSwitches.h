#pragma once
// Telling the player's collider in trigger hooks, and the volume and first
// step of a talk that the use gesture begins (the caged villain, his
// thanks). The other helpers that the story behaviours share are in
// LevelHelpers.h.
#include <string>

#include "story/levels/LevelHelpers.h"

namespace engine {
class Collider;
}

namespace story {

// True for a collider on an object tagged "Player".
bool is_player(const engine::Collider& c);

// A talk's volume: the player stepping in while the talk is not used up
// (`used`) shows the use hint; anything leaving hides it.
void talk_volume_enter(const engine::Collider& other, bool used, bool& inside, engine::SceneObject* hint);
void talk_volume_leave(bool& inside, engine::SceneObject* hint);

// Begins a talk on the use gesture in its open volume: hides the hint, puts
// the talk on its first step with no line yet, and freezes walking.
void talk_begin(bool use, bool inside, bool used, engine::SceneObject* hint, bool& lineShown, int& step);

// Shows a line of the talk (show_speaker_line) that can be dismissed only
// 0.4 s later, whatever an earlier talk left in `canSkip`, and marks the
// talk used and its line up.
void show_talk_line(engine::Behaviour& owner, const TwoLineSubtitle& s, bool byPlayer, const std::string& text,
                    bool& canSkip, bool& used, bool& lineShown);

}  // namespace story
