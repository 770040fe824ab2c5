#pragma once
// The safe: it opens with the screwdriver in hand; without it a press
// within reach shows the notice that something sharp is needed. The door
// slides 1.34 along the world x axis as it swings open, and back as it
// closes.
#include "chapter/items/HingedDoor.h"

class DoorSafe : public chapter::HingedDoor {
 public:
  static constexpr float k_slide = 1.34f;

  DoorSafe() : HingedDoor(Axis::Vertical) {}
  static void describe(engine::Describe<DoorSafe>& d);

 protected:
  void press(bool in_reach) override;
  void turn(bool opening) override;
  void sound() override { sound_here("Sound/safeclick"); }
};
