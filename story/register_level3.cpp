// Registers the third restaurant level.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/SitDownTriggerLevel3.h"
#include "story/levels/TableColliderLevel3.h"

namespace story {

void register_level3(engine::Registry& registry) {
  NS_REGISTER(registry, TableColliderLevel3);
  NS_REGISTER(registry, SitDownTriggerLevel3);
}

}  // namespace story
