/*
 * Turns a use gesture at a door into a scene change. The trigger callbacks keep playerInRange and
 * the hint, and on_frame calls Interact once until the volume is left.
 */
#include "story/levels/ValetDoor.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "services/ads/AdController.h"
#include "story/levels/LevelHelpers.h"

void ValetDoor::on_first_frame() { story::hide(E_UI); }

void ValetDoor::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  playerInRange = true;
  story::show(E_UI);
}

void ValetDoor::on_trigger_exit(engine::Collider&) {
  playerInRange = false;
  story::hide(E_UI);
  IsDone = false;
}

void ValetDoor::on_frame() {
  if (!playerInRange || IsDone || !input().pointer_released()) return;
  // This returns before IsDone is set, so a locked door answers every further gesture too.
  if (DoorIsLocked) {
    log().info("DoorIsLocked");
    return;
  }
  Interact();
  IsDone = true;
}

void ValetDoor::Interact() {
  AdController::Call(engine(), &AdController::showinters);
  engine().load_scene("Warehouse3");
}
