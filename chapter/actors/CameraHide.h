#pragma once
// A hiding place (a cabinet the player climbs into). A tap within 4 units
// hides the player: the view switches to the hiding place's own camera,
// PlayerHide becomes 1 (no enemy sees or catches him), the cabinet sound
// plays and the button "icoShowMe" to leave appears on the canvas. The
// player's body stays where it is. While a grandparent sees the player the
// press is refused with a notice. A hiding place that may call the
// grandmother sends her, one time in three, to where the player hid.
#include "chapter/items/TapWithinReach.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Camera;
}

class CameraHide : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_pointer_down() override;
  void on_pointer_up() override;

  static void describe(engine::Describe<CameraHide>& d);

  static constexpr float k_reach = 4;

  bool CallGrandMA = true;
  chapter::TapWithinReach tap;
  engine::Ref<engine::Camera> hideCamera;

 private:
  void Hide();
  void CallGrandmother();
};
