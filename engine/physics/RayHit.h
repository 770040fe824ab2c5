#pragma once
// A ray and what a ray cast found first.
#include <limits>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class SceneObject;

struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 point_at(float t) const { return origin + direction * t; }
};

constexpr float k_ray_unlimited = std::numeric_limits<float>::infinity();

// Whether a ray cast stops at trigger volumes.
enum class TriggerHits { Default, Hit, Ignore };

struct RayHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;  // the collider's object
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
