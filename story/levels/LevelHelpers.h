#pragma once
// Small null-safe helpers that the story levels' behaviours share: switching
// a referenced object on or off, setting a label and playing a source. A
// reference that the scene left empty (an optional field) is skipped.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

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

}  // namespace story
