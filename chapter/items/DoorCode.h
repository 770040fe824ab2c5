#pragma once
// The door of the code lock: it swings only once the code has been typed
// on the keypad (CODEnumberGenerateOpen is "OPEN"); before that a tap does
// nothing at all.
#include "chapter/items/HingedDoor.h"

class DoorCode : public chapter::HingedDoor {
 public:
  DoorCode() : HingedDoor(Axis::Vertical) {}
  static void describe(engine::Describe<DoorCode>& d) {
    describe_door(d);
    d.spawns("Sound/SoundDoor2");
  }

 protected:
  bool release_allowed() const override;
  void sound() override { sound_here("Sound/SoundDoor2"); }
};
