#pragma once
// The registration of each area of the story game, one file each, called in
// dependency order by register_story().
namespace engine {
class Registry;
}

namespace story {
void register_props(engine::Registry& registry);  // the restaurant props, one-line remarks, presence volumes and the tool pick-up
void register_chasers(engine::Registry& registry);  // the chasers, deaths and the caged villain
void register_burger(engine::Registry& registry);  // burger making
void register_doors(engine::Registry& registry);  // the swinging doors and room visibility
void register_thanks(engine::Registry& registry);  // the thanks and the all-done door
void register_warehouses(engine::Registry& registry);  // the warehouse levels: keypads, vault, computer room, exits, alarm
void register_level3(engine::Registry& registry);  // the third restaurant level
void register_cutscenes(engine::Registry& registry);  // the cut-scene sequencers
}  // namespace story
