// Registers the swinging doors and room visibility.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_doors(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
