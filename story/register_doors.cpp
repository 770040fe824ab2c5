// Registers the swinging doors and room visibility.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/DoorOptTrigger.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/SmartOpz.h"
#include "story/levels/SmartOpz2.h"

namespace story {

// SmartOpz and SmartOpz2 are separate types with their own headers, so a scene chooses between
// them by the exact string.
void register_doors(engine::Registry& registry) {
  registry.add<SmartDoor>("SmartDoor");
  registry.add<DoorOptTrigger>("DoorOptTrigger");
  registry.add<SmartOpz>("SmartOpz");
  registry.add<SmartOpz2>("SmartOpz2");
}

}  // namespace story
