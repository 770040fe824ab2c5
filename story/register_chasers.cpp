// Registers the chasers, deaths and the caged villain.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_chasers(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
