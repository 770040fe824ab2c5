#pragma once
// Null-safe shortcuts over SceneSwitches.h for the story levels: showing and
// hiding a referenced object, setting a label and showing a conversation
// line. A reference that the scene left empty (an optional field) is
// skipped.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "story/levels/SceneSwitches.h"

namespace engine {
class Behaviour;
}

namespace story {

inline void show(engine::SceneObject* o) { set_active(o, true); }
inline void hide(engine::SceneObject* o) { set_active(o, false); }

inline void set_text(engine::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}

// Shows one line of a conversation: `label` gets the text, the subtitle box
// and the speaker's line object show and the other speaker's hides (either
// may be null when the box has one line only), "IsSpaming?" is logged, and
// the owner's YouCanSkip runs 0.4 s later, so no line can be dismissed
// sooner.
void show_line(engine::Behaviour& owner, engine::Text* label, const std::string& text, engine::SceneObject* subtitle,
               engine::SceneObject* speaker, engine::SceneObject* other);

}  // namespace story
