// Registers the grandparents.
#include "chapter/register_areas.h"

#include "chapter/actors/HumanMa.h"
#include "chapter/actors/HumanPa.h"
#include "engine/core/Registry.h"

namespace chapter {

void register_enemies(engine::Registry& registry) {
  NS_REGISTER(registry, HumanPa);
  NS_REGISTER(registry, HumanMa);
}

}  // namespace chapter
