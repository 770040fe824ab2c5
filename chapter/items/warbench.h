#pragma once
// The workbench: the stun gun "gm_Pistol" waits out of the level (100 units
// below its place) until the bench is tapped within 3 units with both parts
// found (PartPistol 2 or more); then it lies on the bench, once. With fewer
// parts a tap shows Text11. The parts are not used up.
#include "chapter/items/Pickup.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class warbench : public chapter::Pickup {
 public:
  engine::Ref<engine::SceneObject> stunGun;  // "gm_Pistol"
  engine::Vec3 stunGunPosition{};
  int assembled = 0;

  static void describe(engine::Describe<warbench>& d);

 protected:
  void set_up() override;
  void Take() override;
};
