/*
 * Lets the player leave through a door in two stages. The trigger handlers maintain playerInRange,
 * on_frame answers a release only while it is set, and the delayed GoToWarehouse completes the
 * change of scene.
 */
#include "story/levels/DoorTrigger.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "services/ads/AdController.h"
#include "story/levels/LevelHelpers.h"
#include "story/player/FirstPersonController.h"

void DoorTrigger::on_first_frame() { story::hide(FadeInScreen); }

void DoorTrigger::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  story::show(E);
  playerInRange = true;
}

void DoorTrigger::on_trigger_exit(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  story::hide(E);
  playerInRange = false;
}

void DoorTrigger::on_frame() {
  if (!playerInRange || !input().pointer_released()) return;
  log().info("OpenTheDoor");
  story::show(FadeInScreen);
  FirstPersonController::SpeedM = 0;
  // The delay leaves the fade a second on screen before the load.
  invoke("GoToWarehouse", 1.0f);
}

void DoorTrigger::GoToWarehouse() {
  AdController::Call(engine(), &AdController::showinters);
  // SpeedM is static, so the 0 set in on_frame would otherwise carry over into the next scene.
  FirstPersonController::SpeedM = 1;
  engine().load_scene("Warehouse");
}
