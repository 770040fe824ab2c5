/*
 * Switches between two objects, the sleeping view and the player, with one shown as the other is
 * hidden.
 */
#include "story/levels/wakeUpManager.h"

#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"

using story::hide;
using story::show;

void wakeUpManager::describe(engine::Describe<wakeUpManager>& d) {
  d.NS_FIELD(DebugMode).NS_FIELD(Player).required().NS_FIELD(SleepingCam).required().NS_OP(SpawnPlayer);
}

void wakeUpManager::on_create() {
  if (DebugMode) {
    hide(SleepingCam);
    show(Player);
    return;
  }
  show(SleepingCam);
  hide(Player);
  // The timer looks SpawnPlayer up by name, so renaming the method means changing this string too.
  invoke("SpawnPlayer", 11.5f);
}

void wakeUpManager::SpawnPlayer() {
  log().info("SpawnPlayer");
  show(Player);
  hide(SleepingCam);
}
