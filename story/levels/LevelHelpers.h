#pragma once
// Small null-safe helpers that the story behaviours share: switching a
// referenced object on or off, setting a label, playing a source and
// showing a conversation line. A reference that the scene left empty (an
// optional field) is skipped.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Behaviour;
}

namespace story {

inline void set_active(engine::SceneObject* o, bool on) {
  if (o) o->set_active(on);
}
inline void show(engine::SceneObject* o) { set_active(o, true); }
inline void hide(engine::SceneObject* o) { set_active(o, false); }

inline void set_text(engine::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}

inline void play(engine::AudioSource* source) {
  if (source) source->play();
}

// Shows one line of a conversation: `label` gets the text, the subtitle box
// and the speaker's line object show and the other speaker's hides (either
// may be null when the box has one line only), "IsSpaming?" is logged, and
// the owner's YouCanSkip runs 0.4 s later, so no line can be dismissed
// sooner.
void show_line(engine::Behaviour& owner, engine::Text* label, const std::string& text, engine::SceneObject* subtitle,
               engine::SceneObject* speaker, engine::SceneObject* other);

}  // namespace story
