// Registers burger making.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/PattyPickUp.h"

namespace story {

void register_burger(engine::Registry& registry) {
  NS_REGISTER(registry, PattyPickUp);
}

}  // namespace story
