// Registers the start menu and the flow between scenes.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_flow(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
