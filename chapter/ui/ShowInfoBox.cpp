/*
 * Puts copies of templates into the running scene: screen pieces go under the canvas through one
 * shared helper, sounds go to a world position. The notice text travels through a global, which
 * the spawned box reads on its first frame.
 */
#include "chapter/ui/ShowInfoBox.h"

#include <string>

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace chapter {

void ShowInfoBox(engine::Engine& engine, const std::string& text) {
  if (engine.find_including_inactive(k_infobox)) return;
  // Stored before the spawn, so the text is already in place when the new box fills its label.
  VariblesGlobal::infoboxText = text;
  spawn_on_canvas(engine, k_infobox_template, k_infobox);
}

engine::SceneObject* spawn_on_canvas(engine::Engine& engine, std::string_view path, std::string_view name) {
  engine::SceneObject* canvas = engine.find(k_canvas);
  if (!canvas)
    engine.log().error("no scene object \"Canvas\" in \"" + engine.scene_name() + "\" to hold \"" +
                       std::string(name) + "\"");
  engine::SceneObject* copy = engine.spawn(path, canvas);
  if (copy) copy->set_name(std::string(name));
  return copy;
}

engine::SceneObject* spawn_sound(engine::Engine& engine, std::string_view path, engine::Vec3 position) {
  engine::SceneObject* copy = engine.spawn(path);
  if (copy) copy->set_position(position);
  return copy;
}

void spawn_load_panel(engine::Engine& engine) { spawn_on_canvas(engine, k_load_panel_template, "PanelLoad"); }

}  // namespace chapter
