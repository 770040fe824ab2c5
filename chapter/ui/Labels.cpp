/*
 * Formats numbers and writes them into labels, whichever of two text components carries them. A
 * missing object is an ordinary false, so callers can pass lookup results straight in.
 */
#include "chapter/ui/Labels.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace chapter {

std::string decimal(float value) {
  char buf[32];
  // to_chars writes no terminating zero; `end` marks where the text stops.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string decimal(int value) { return std::to_string(value); }

bool set_label(engine::SceneObject* object, std::string_view text) {
  if (!object) return false;
  // An object with both components gets only its UI text changed.
  if (auto* t = object->get<engine::Text>()) {
    t->set_text(text);
    return true;
  }
  if (auto* m = object->get<engine::TextMesh>()) {
    m->set_text(text);
    return true;
  }
  return false;
}

bool set_label(engine::Engine& engine, std::string_view object_name, std::string_view text) {
  return set_label(engine.find_including_inactive(object_name), text);
}

}  // namespace chapter
