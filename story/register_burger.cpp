// Registers burger making.
#include "story/register_areas.h"

#include "engine/core/Registry.h"

namespace story {

void register_burger(engine::Registry& registry) {
  (void)registry;
}

}  // namespace story
