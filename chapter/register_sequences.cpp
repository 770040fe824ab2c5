// Registers the opening and ending sequences.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_sequences(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
