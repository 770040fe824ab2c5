// Registers the player: hand, drop, hiding.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_player(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
