// Registers the dog.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_dog(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
