/*
 * Connects a trigger volume to its SmartDoor through the shared door-volume helpers, which keep
 * IsInside and the hint in step and clear the door's IsDone on exit.
 */
#include "story/levels/Collider1.h"

#include "story/levels/DoorVolume.h"
#include "story/levels/SmartDoor.h"

void Collider1::describe(engine::Describe<Collider1>& d) {
  d.NS_FIELD(E_UI).NS_STATE(IsInside).NS_FIELD(_SmartDoor).required();
}

void Collider1::on_first_frame() { story::set_active(E_UI, false); }

void Collider1::on_trigger_enter(engine::Collider& other) { story::door_volume_enter(other, IsInside, E_UI); }

void Collider1::on_trigger_exit(engine::Collider&) { story::door_volume_leave(IsInside, E_UI, _SmartDoor.get()); }
