// Registers the cut-scene sequencers.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_cutscenes(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
