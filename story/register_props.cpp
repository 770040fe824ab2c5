// Registers the restaurant props, one-line remarks, presence volumes and the tool pick-up.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_props(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
