#pragma once
// The grate, hinged about a horizontal axis: it opens with the crowbar held
// at the press and still at the release; without it a press within reach
// shows the notice that a crowbar is needed. Opened, it swings down, drops
// 0.62 and its box collider goes off, so it is never tapped again.
#include "chapter/items/HingedDoor.h"

class DoorReshetka : public chapter::HingedDoor {
 public:
  static constexpr float k_drop = 0.62f;

  DoorReshetka() : HingedDoor(Axis::Horizontal) {}
  static void describe(engine::Describe<DoorReshetka>& d);

 protected:
  void press(bool in_reach) override;
  bool release_allowed() const override;
  void turn(bool opening) override;
  void sound() override { sound_here("Sound/OpenMetal"); }
};
