#pragma once
// The registration of each area of the chapter game, one file each, called in
// dependency order by register_chapter().
namespace engine {
class Registry;
}

namespace chapter {
void register_player(engine::Registry& registry);  // the player: hand, drop, hiding
void register_items(engine::Registry& registry);  // the items the player takes
void register_hud(engine::Registry& registry);  // the in-game panels and HUD
void register_enemies(engine::Registry& registry);  // the grandparents
void register_locks(engine::Registry& registry);  // the doors, safe, grate and code lock
void register_flow(engine::Registry& registry);  // the start menu and the flow between scenes
void register_escapes(engine::Registry& registry);  // the escapes, zones and hint triggers
void register_dog(engine::Registry& registry);  // the dog
void register_breakables(engine::Registry& registry);  // the breakables, bolts and workbench
void register_helpers(engine::Registry& registry);  // the scene helpers and scripted cameras
void register_sequences(engine::Registry& registry);  // the opening and ending sequences
void register_badendings(engine::Registry& registry);  // the bad endings
void register_characters(engine::Registry& registry);  // the character screens
}  // namespace chapter
