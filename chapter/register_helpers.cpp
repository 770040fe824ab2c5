// Registers the scene helpers and scripted cameras.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_helpers(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
