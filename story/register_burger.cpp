// Registers burger making.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/KitchenTableGaz.h"
#include "story/levels/PattyPickUp.h"
#include "story/levels/TablePickUpBread.h"

namespace story {

void register_burger(engine::Registry& registry) {
  NS_REGISTER(registry, PattyPickUp);
  NS_REGISTER(registry, KitchenTableGaz);
  NS_REGISTER(registry, TablePickUpBread);
}

}  // namespace story
