// Registers the in-game panels and HUD.
#include "chapter/register_areas.h"

#include "engine/core/Registry.h"

namespace chapter {

void register_hud(engine::Registry& registry) {
  (void)registry;
}

}  // namespace chapter
