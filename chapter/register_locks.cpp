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

void register_locks(engine::Registry& registry) {
  NS_REGISTER(registry, Door);
  NS_REGISTER(registry, DoorGame2);
  NS_REGISTER(registry, DoorCode);
  NS_REGISTER(registry, DoorSafe);
  NS_REGISTER(registry, DoorReshetka);
  NS_REGISTER(registry, DoorV2);
  NS_REGISTER(registry, DoorPistol);
  NS_REGISTER(registry, CODE);
}

}  // namespace chapter
