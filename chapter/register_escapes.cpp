// Registers the escapes, zones and hint triggers.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_escapes(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
