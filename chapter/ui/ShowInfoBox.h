#pragma once
// The chapter game's notice and the spawning of its screen pieces.
//
// ShowInfoBox shows one notice at a time: while a scene object named
// "infobox" exists (active or not) nothing happens; otherwise the text goes
// into VariblesGlobal::infoboxText and a copy of "UI/infobox" is spawned,
// named "infobox", under "Canvas" with its local placement kept. The box
// removes itself after 5 s (infoboxText behaviour). A notice that finds a box
// up is dropped, not queued.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace chapter {

inline constexpr const char* k_canvas = "Canvas";
inline constexpr const char* k_infobox = "infobox";
inline constexpr const char* k_infobox_template = "UI/infobox";
inline constexpr const char* k_load_panel_template = "UI/PanelLoad";

void ShowInfoBox(engine::Engine& engine, const std::string& text);

// Spawns the template `path` named `name` under "Canvas", keeping its local
// placement. Without a "Canvas" in the scene the copy stands at the root and
// the missing canvas is logged. Returns null when the template is missing
// (the engine logs it).
engine::SceneObject* spawn_on_canvas(engine::Engine& engine, std::string_view path, std::string_view name);

// A one-shot sound: a copy of the sound template `path` (which plays once and
// removes itself), at `position` in the world.
engine::SceneObject* spawn_sound(engine::Engine& engine, std::string_view path, engine::Vec3 position = {});

// The loading panel "PanelLoad" under "Canvas", spawned just before a scene load.
void spawn_load_panel(engine::Engine& engine);

}  // namespace chapter
