// Registers the third restaurant level.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_level3(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
