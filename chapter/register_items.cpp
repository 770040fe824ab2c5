// Registers the items the player takes.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_items(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
