#pragma once
// A light that breathes: its colour is (0.5, 0.5, 0.5, 1 + 0.5 k) with
// k = min(1, p), p a triangle wave of the game clock between 0 and 4 with a
// period of 8 s. So the alpha is 1 at every multiple of 8 s and 1.5 for most
// of the cycle.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

class LightChange : public engine::Behaviour {
 public:
  engine::Color lightColour = engine::Color::white();

  void on_frame() override;
  static void describe(engine::Describe<LightChange>& d) { d.NS_STATE(lightColour); }
  // The colour at game time `t`.
  static engine::Color colour_at(double t);

 private:
  engine::Ref<engine::Light> light_;
};
