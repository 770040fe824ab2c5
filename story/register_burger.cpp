// Registers burger making.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/KitchenTableGaz.h"
#include "story/levels/PattyPickUp.h"
#include "story/levels/TablePickUpBread.h"

namespace story {

// Called by register_story() after the chasers and before the doors. Each string is the name a
// scene's `behaviour:` entry uses for the class.
void register_burger(engine::Registry& registry) {
  registry.add<PattyPickUp>("PattyPickUp");
  registry.add<KitchenTableGaz>("KitchenTableGaz");
  registry.add<TablePickUpBread>("TablePickUpBread");
}

}  // namespace story
