// Registers the grandparents.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_enemies(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
