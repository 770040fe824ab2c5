/*
 * Does for the all-done door what the shared helpers do for other doors, with the hint hidden
 * until the first entry.
 */
#include "story/levels/Collider2CheckIfAllDone.h"

#include "story/levels/DoorVolume.h"
#include "story/levels/checkIfEverythingIsDone.h"

void Collider2CheckIfAllDone::describe(engine::Describe<Collider2CheckIfAllDone>& d) {
  d.NS_FIELD(E_UI).NS_STATE(IsInside).NS_FIELD(_checkIfEverythingIsDone).required();
}

void Collider2CheckIfAllDone::on_first_frame() { story::set_active(E_UI, false); }

void Collider2CheckIfAllDone::on_trigger_enter(engine::Collider& other) { story::door_volume_enter(other, IsInside, E_UI); }

// The helper is a template that writes the door's IsDone, so the door's full type must be included
// here.
void Collider2CheckIfAllDone::on_trigger_exit(engine::Collider&) { story::door_volume_leave(IsInside, E_UI, _checkIfEverythingIsDone.get()); }
