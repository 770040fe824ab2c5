#pragma once
// The ventilation shaft: while the player is inside its trigger volume the
// crouch and stand-up icons are hidden (tCanvasUpDown 1), so his posture
// stays as it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class Ventilyaciya : public engine::Behaviour {
 public:
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  static void describe(engine::Describe<Ventilyaciya>&) {}
};
