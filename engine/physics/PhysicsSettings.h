#pragma once
// Project-wide physics settings: what ray casts hit when a caller names no
// mask, gravity and the fixed step of rigid bodies.
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace engine {

struct PhysicsSettings {
  // Layers that a ray cast without a mask tests: every layer but layer 2.
  LayerMask ray_layers{~(1u << k_ignore_raycast_layer)};
  // Rays (and pointer presses) stop at trigger volumes unless this is off.
  bool rays_hit_triggers = true;
  Vec3 gravity{0, -9.81f, 0};
  // Rigid bodies advance in steps of this length; at most max_substeps a frame.
  float fixed_step = 1.0f / 60.0f;
  int max_substeps = 5;
};

}  // namespace engine
