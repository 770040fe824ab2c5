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
  registry.add<KeyPad>();
  registry.add<DoorTrigger>();
  registry.add<ValetDoor>();
  registry.add<ExitWarehouse>();
  registry.add<exitingTheWearhouse>();
  registry.add<computerRoomSystem>();
  registry.add<Windows98>();
  registry.add<FlashingAlarm>();
  registry.add<BloodOnDoor>();
  registry.add<TriggerDoorManBreathing>();
  registry.add<WhyIsThereBlood>();
  registry.add<PlayerWantToExit>();
}

}  // namespace story
