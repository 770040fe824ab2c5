// Registers the warehouse levels: keypads, vault, computer room, exits, alarm.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_warehouses(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
