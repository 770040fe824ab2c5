#pragma once
// The ladder to climb: a tap within 5 units, while the player stands below a
// height of 3, spawns the climbing camera "CameraLaddern" at the foot of the
// ladder, turned 90 degrees about the vertical axis; the camera lifts the
// view and moves the player up. From a height of 3 or more it does nothing.
#include "chapter/items/Pickup.h"
#include "engine/core/Math.h"

class ladder : public chapter::Pickup {
 public:
  static void describe(engine::Describe<ladder>& d);

  engine::Vec3 climbSpawnPosition{};

 protected:
  float reach() const override { return 5; }
  void set_up() override;
  void Take() override;
};
