#pragma once
// A vehicle of an ending that drives along +x at a steady `Speed`.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class game2FinishTaxi : public engine::Behaviour {
 public:
  float Speed = 0;  // units per second, set in the scene
  float x = 0;

  static void describe(engine::Describe<game2FinishTaxi>& d) { d.NS_FIELD(Speed).NS_STATE(x); }

  void on_first_frame() override { x = object().position().x; }
  void on_frame() override {
    x += Speed * time().delta;
    const engine::Vec3 p = object().position();
    object().set_position({x, p.y, p.z});
  }
};
