// Registers the character screens.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_characters(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
