// Registers the third restaurant level.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/SitDownTriggerLevel3.h"
#include "story/levels/TableColliderLevel3.h"

namespace story {

// TableCollider and SitDownTrigger, without the suffix, are added by register_story() itself
// before this call, under their own names.
void register_level3(engine::Registry& registry) {
  registry.add<TableColliderLevel3>("TableColliderLevel3");
  registry.add<SitDownTriggerLevel3>("SitDownTriggerLevel3");
}

}  // namespace story
