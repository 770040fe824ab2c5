// Registers the doors, the safe, the grate and the code lock.
#include "chapter/register_areas.h"

#include "chapter/items/CODE.h"
#include "chapter/items/Door.h"
#include "chapter/items/DoorCode.h"
#include "chapter/items/DoorGame2.h"
#include "chapter/items/DoorPistol.h"
#include "chapter/items/DoorReshetka.h"
#include "chapter/items/DoorSafe.h"
#include "chapter/items/DoorV2.h"
#include "engine/core/Registry.h"

namespace chapter {

// The line for Door covers Door alone. Each variant is registered under its own name, whatever
// code the classes may share.
void register_locks(engine::Registry& registry) {
  registry.add<Door>("Door");
  registry.add<DoorGame2>("DoorGame2");
  registry.add<DoorCode>("DoorCode");
  registry.add<DoorSafe>("DoorSafe");
  registry.add<DoorReshetka>("DoorReshetka");
  registry.add<DoorV2>("DoorV2");
  registry.add<DoorPistol>("DoorPistol");
  // In capitals, but an ordinary type name. A macro called CODE would replace the template
  // argument and leave the string as it is.
  registry.add<CODE>("CODE");
}

}  // namespace chapter
