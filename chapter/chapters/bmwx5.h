#pragma once
// The escaping car of an ending: it pulls away along +x, its speed growing
// by 3 per second. Once past 60 the speed is held at 60, and the car stands
// still in the frame in which it is held back.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class bmwx5 : public engine::Behaviour {
 public:
  static constexpr float k_top_speed = 60;
  float speed = 0;

  static void describe(engine::Describe<bmwx5>& d) { d.NS_FIELD(speed); }

  void on_frame() override {
    if (speed > k_top_speed) {
      speed = k_top_speed;
      return;
    }
    const float dt = time().delta;
    speed += 3 * dt;
    object().translate({speed * dt, 0, 0});
  }
};
