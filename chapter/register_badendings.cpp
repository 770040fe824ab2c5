// Registers the bad endings.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_badendings(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
