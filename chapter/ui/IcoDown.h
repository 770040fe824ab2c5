#pragma once
// The crouch and stand icons. HumanDown (while standing) lowers the player's
// mover to 0.2 and raises the drop point by 0.7 so that items are not put
// into the floor; HumanUp (while crouched) undoes both and lifts the player
// by one unit so the taller capsule does not start inside the floor.
// PositionUP follows the posture.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class IcoDown : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void HumanDown();
  void HumanUp();

  static void describe(engine::Describe<IcoDown>& d);

  static constexpr float k_crouched_height = 0.2f;
  static constexpr float k_standing_height = 1.8f;
  static constexpr float k_drop_point_rise = 0.7f;

  engine::Ref<engine::SceneObject> player;     // "FPSController"
  engine::Ref<engine::SceneObject> dropPoint;  // "FPSimpulse"
  engine::Ref<engine::SceneObject> upIcon;     // "IcoUp"
  engine::Ref<engine::SceneObject> downIcon;   // "IcoDown"
  bool standing = true;
};
