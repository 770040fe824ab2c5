// Registers the thanks and the all-done door.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_thanks(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
