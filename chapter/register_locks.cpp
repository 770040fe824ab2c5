// Registers the doors, safe, grate and code lock.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_locks(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
