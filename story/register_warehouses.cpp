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

// Runs after the thanks and before the third level. ExitWarehouse and exitingTheWearhouse are
// distinct classes with their own headers, so their strings cannot be swapped in a scene.
// DoorTrigger is likewise separate from DoorOptTrigger, which register_doors() adds. A class here
// may derive from one added by an earlier area, but not from the level 3 or cut-scene classes,
// which come later.
void register_warehouses(engine::Registry& registry) {
  registry.add<KeyPad>("KeyPad");
  registry.add<DoorTrigger>("DoorTrigger");
  registry.add<ValetDoor>("ValetDoor");
  registry.add<ExitWarehouse>("ExitWarehouse");
  registry.add<exitingTheWearhouse>("exitingTheWearhouse");
  registry.add<computerRoomSystem>("computerRoomSystem");
  registry.add<Windows98>("Windows98");
  registry.add<FlashingAlarm>("FlashingAlarm");
  registry.add<BloodOnDoor>("BloodOnDoor");
  registry.add<TriggerDoorManBreathing>("TriggerDoorManBreathing");
  registry.add<WhyIsThereBlood>("WhyIsThereBlood");
  registry.add<PlayerWantToExit>("PlayerWantToExit");
}

}  // namespace story
