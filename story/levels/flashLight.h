#pragma once
// A light that follows an object at the offset it started with and turns
// after it smoothly (the torch that lags a little behind the player's view).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

class flashLight : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> goFollow;
  float speed = 5;  // turning rate, per second

  engine::Vec3 followOffset{};

  void on_first_frame() override;
  void on_after_frame() override;

  static void describe(engine::Describe<flashLight>& d);
};
