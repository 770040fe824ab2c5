#pragma once
// A plain or cabinet door, swinging about the vertical axis. A locked door
// only rattles ("Sound/doorClose", heard from anywhere) unless the player
// presses it holding its key (LockNameKey) within reach, which unlocks it
// for good. An enemy ("Bot") walking into a closed door opens it, locked
// or not; the lock stays set.
#include <string>

#include "chapter/items/HingedDoor.h"

class Door : public chapter::HingedDoor {
 public:
  bool Lock = false;
  std::string LockNameKey;  // the selection name of its key ("KeyRed", "KeyGreen", "KeyDark")
  std::string typeGO;       // "door" or another kind of sound

  Door() : HingedDoor(Axis::Vertical, true) {}
  static void describe(engine::Describe<Door>& d);

 protected:
  void press(bool in_reach) override;
  void sound() override { sound_by_type(typeGO); }
};
