#pragma once
// The bolts of the level, in four groups of four. Each bolt carries its
// group's class; tapped within 3 units with the wrench ("wrench01"; without
// it, Text17) it comes out and raises its group's counter (Wrench ..
// Wrench4). The fourth bolt of a group frees the group's target: the cover
// "Krishka" drops (groups 1 and 2); the doors "Dver" and "Dver2" (groups 3
// and 4) are knocked out in the direction the player faces, with a crash.
// The freed target is gone 2 s later.
#include "chapter/items/Pickup.h"

namespace chapter {

class Bolt : public Pickup {
 public:
  struct Traits {
    int* counter;        // VariblesGlobal::Wrench .. Wrench4
    const char* target;  // freed by the fourth bolt
    bool knockedOut;     // a door pushed away with a crash, not a cover that drops
  };

 protected:
  explicit Bolt(const Traits& traits) : traits_(traits) {}
  float reach() const override { return 3; }
  bool gate() const override;
  void refuse() override;
  void Take() override;

 private:
  const Traits& traits_;
};

template <class T>
void describe_bolt(engine::Describe<T>& d, const Bolt::Traits& traits) {
  describe_pickup(d);
  d.looks_up(traits.target).looks_up("Canvas").spawns("UI/infobox");
  if (traits.knockedOut) d.spawns("sound/SoundDoorCrash");
}

}  // namespace chapter

class screwObject : public chapter::Bolt {
 public:
  screwObject();
  static void describe(engine::Describe<screwObject>& d);
};

class screwObject2 : public chapter::Bolt {
 public:
  screwObject2();
  static void describe(engine::Describe<screwObject2>& d);
};

class screwObject3 : public chapter::Bolt {
 public:
  screwObject3();
  static void describe(engine::Describe<screwObject3>& d);
};

class screwObject4 : public chapter::Bolt {
 public:
  screwObject4();
  static void describe(engine::Describe<screwObject4>& d);
};
