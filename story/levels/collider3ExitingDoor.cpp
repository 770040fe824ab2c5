/*
 * Passes entering and leaving of the exit's volume to the shared door helpers, which get this
 * object's flag and hint to work on.
 */
#include "story/levels/collider3ExitingDoor.h"

#include "story/levels/DoorVolume.h"
#include "story/levels/exitingTheWearhouse.h"

void collider3ExitingDoor::describe(engine::Describe<collider3ExitingDoor>& d) {
  d.NS_FIELD(E_UI).NS_STATE(IsInside).NS_FIELD(_SmartDoor).required();
}

void collider3ExitingDoor::on_first_frame() { story::set_active(E_UI, false); }

void collider3ExitingDoor::on_trigger_enter(engine::Collider& other) { story::door_volume_enter(other, IsInside, E_UI); }

// Only leaving hands over the door, since that is when it is re-armed.
void collider3ExitingDoor::on_trigger_exit(engine::Collider&) { story::door_volume_leave(IsInside, E_UI, _SmartDoor.get()); }
