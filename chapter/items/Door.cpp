/*
 * Decides at the press whether a swing may follow; the release in HingedDoor then toggles without
 * looking at the lock again.
 */
#include "chapter/items/Door.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

void Door::describe(engine::Describe<Door>& d) {
  d.NS_FIELD(Lock).NS_FIELD(LockNameKey).NS_FIELD(typeGO);
  describe_door(d);
  d.spawns("Sound/doorClose").spawns("Sound/SoundDoor2").spawns("Sound/doorOpen");
}

void Door::press(bool in_reach) {
  // A far press with the key held passes this test and stops silently at the reach test, with Lock
  // still set.
  if (Lock && VariblesGlobal::SelectObject != LockNameKey) {
    sound_here("Sound/doorClose");
    return;
  }
  if (!in_reach) return;
  Lock = false;  // the right key turns it once; the door stays unlocked
  accept();
}
