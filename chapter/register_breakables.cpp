// Registers the breakables, bolts and workbench.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_breakables(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
