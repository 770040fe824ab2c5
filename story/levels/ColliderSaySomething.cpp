/*
 * Forwards entry and exit to the shared door-volume helpers, so IsInside, the hint and the door's
 * IsDone change together and no door logic lives here.
 */
#include "story/levels/ColliderSaySomething.h"

#include "story/levels/DoorVolume.h"
#include "story/levels/SmartDoor.h"

void ColliderSaySomething::describe(engine::Describe<ColliderSaySomething>& d) {
  d.NS_FIELD(E_UI).NS_STATE(IsInside).NS_FIELD(_SmartDoor).required().NS_FIELD(Text01);
}

void ColliderSaySomething::on_trigger_enter(engine::Collider& other) { story::door_volume_enter(other, IsInside, E_UI); }

void ColliderSaySomething::on_trigger_exit(engine::Collider&) { story::door_volume_leave(IsInside, E_UI, _SmartDoor.get()); }
