// Registers the warehouse levels: keypads, vault, computer room, exits, alarm.
#include "story/register_areas.h"

#include "engine/core/Registry.h"
#include "story/levels/BloodOnDoor.h"
#include "story/levels/DoorTrigger.h"
#include "story/levels/ExitWarehouse.h"
#include "story/levels/FlashingAlarm.h"
#include "story/levels/KeyPad.h"
#include "story/levels/PlayerWantToExit.h"
#include "story/levels/TriggerDoorManBreathing.h"
#include "story/levels/ValetDoor.h"
#include "story/levels/Windows98.h"
#include "story/levels/WhyIsThereBlood.h"
#include "story/levels/computerRoomSystem.h"
#include "story/levels/exitingTheWearhouse.h"

namespace story {

void register_warehouses(engine::Registry& registry) {
  NS_REGISTER(registry, KeyPad);
  NS_REGISTER(registry, DoorTrigger);
  NS_REGISTER(registry, ValetDoor);
  NS_REGISTER(registry, ExitWarehouse);
  NS_REGISTER(registry, exitingTheWearhouse);
  NS_REGISTER(registry, computerRoomSystem);
  NS_REGISTER(registry, Windows98);
  NS_REGISTER(registry, FlashingAlarm);
  NS_REGISTER(registry, BloodOnDoor);
  NS_REGISTER(registry, TriggerDoorManBreathing);
  NS_REGISTER(registry, WhyIsThereBlood);
  NS_REGISTER(registry, PlayerWantToExit);
}

}  // namespace story
