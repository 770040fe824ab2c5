// Registers the grandparents.
#include "chapter/register_areas.h"

#include "chapter/actors/HumanMa.h"
#include "chapter/actors/HumanPa.h"
#include "engine/core/Registry.h"

namespace chapter {

// Each type needs its own call, because the class is a template argument fixed at compile time.
void register_enemies(engine::Registry& registry) {
  registry.add<HumanPa>("HumanPa");
  registry.add<HumanMa>("HumanMa");
}

}  // namespace chapter
