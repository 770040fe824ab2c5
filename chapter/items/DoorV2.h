#pragma once
// A door hinged about a horizontal axis (a hatch, a lid): a tap within
// reach swings it unless it is locked in the scene (Lock never changes),
// silently. An enemy touching it swings it, open or shut.
#include "chapter/items/HingedDoor.h"

class DoorV2 : public chapter::HingedDoor {
 public:
  bool Lock = false;

  DoorV2() : HingedDoor(Axis::Horizontal) {}
  static void describe(engine::Describe<DoorV2>& d) {
    d.NS_FIELD(Lock);
    describe_door(d);
  }

  // An enemy touching it swings it, open or shut; it has no volume reaction.
  void on_contact(engine::Contact& contact) override;

 protected:
  void press(bool in_reach) override {
    if (in_reach && !Lock) accept();
  }
  bool release_allowed() const override { return !Lock; }
};
