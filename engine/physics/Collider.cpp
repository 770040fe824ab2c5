/*
 * Works out a collider's world-space extent from its shape, its object's scale and its rotation,
 * and keeps its membership in the physics world in step with its enabled state. The bounds and the
 * point test scale sizes alike, so they must change together: a box scales per axis, a sphere by
 * the largest axis, a capsule's radius by the larger of x and z and its height by y. Enabling
 * looks the world up, while leaving it goes through the stored world pointer and does nothing when
 * that is null.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

SceneObject& Contact::other_object() const { return collider->object(); }

Collider::Collider() = default;
Collider::~Collider() {
  if (world_) world_->forget(*this);
}

void Collider::describe(Describe<Collider>& d) {
  d.scene_key("collider")
      .field_fn<Vec3>("box", [](Collider& c, const Vec3& v) { c.set_box(v); },
                      [](const Collider& c) { return c.size; })
      .field_fn<float>("sphere", [](Collider& c, const float& r) { c.set_sphere(r); },
                       [](const Collider& c) { return c.radius; })
      .field_fn<Vec2>("capsule", [](Collider& c, const Vec2& v) { c.set_capsule(v.x, v.y); },
                      [](const Collider& c) { return Vec2{c.radius, c.height}; })
      .NS_FIELD(size)
      .NS_FIELD(radius)
      .NS_FIELD(height)
      .NS_FIELD(center)
      .NS_FIELD(trigger)
      .NS_FIELD(navmesh);
}

Collider::Params Collider::params() const {
  Vec3 s = object().lossy_scale();
  // Absolute values keep sizes positive on a mirrored object: a scale of -2 counts as 2.
  return params({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Vec3 Collider::world_center() const { return object().transform_point(center); }

void Collider::world_bounds(Vec3& lo, Vec3& hi) const {
  Vec3 s = object().lossy_scale();
  Vec3 c = world_center();
  Vec3 half;
  switch (shape) {
    case ColliderShape::Box: {
      Vec3 h{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
      Quat q = object().rotation();
      Vec3 ax = q * Vec3{h.x, 0, 0}, ay = q * Vec3{0, h.y, 0}, az = q * Vec3{0, 0, h.z};
      // Summing the rotated half axes' absolute parts gives the tightest upright box: a 2 x 2 x 2
      // cube turned 45 degrees about y reaches 1.414 in x and z, 1 in y.
      half = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
      break;
    }
    case ColliderShape::Sphere: {
      float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
      half = {r, r, r};
      break;
    }
    case ColliderShape::Capsule: {
      float r = radius * std::max(std::fabs(s.x), std::fabs(s.z));
      // Height includes both caps, so height 2 and radius 0.5 leave a half segment of 0.5; a
      // capsule shorter than its diameter becomes a sphere.
      float hs = std::max(0.0f, height * std::fabs(s.y) * 0.5f - r);
      Vec3 axis = object().rotation() * Vec3{0, hs, 0};
      half = {std::fabs(axis.x) + r, std::fabs(axis.y) + r, std::fabs(axis.z) + r};
      break;
    }
  }
  lo = c - half;
  hi = c + half;
}

// Only rotation and position are undone, not scale, so the sizes below are scaled instead. A point
// exactly on the surface counts as inside.
bool Collider::holds(Vec3 p) const {
  const Vec3 s = object().lossy_scale();
  // The point in the shape's own frame, unrotated, about its centre.
  const Vec3 d = object().rotation().inverse() * (p - world_center());
  switch (shape) {
    case ColliderShape::Box:
      return std::fabs(d.x) <= std::fabs(size.x * s.x) * 0.5f && std::fabs(d.y) <= std::fabs(size.y * s.y) * 0.5f &&
             std::fabs(d.z) <= std::fabs(size.z * s.z) * 0.5f;
    case ColliderShape::Sphere: {
      const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
      return d.length_squared() <= r * r;
    }
    case ColliderShape::Capsule: {
      const float r = radius * std::max(std::fabs(s.x), std::fabs(s.z));
      const float hs = std::max(0.0f, height * std::fabs(s.y) * 0.5f - r);
      // Clamping finds the nearest point on the capsule's segment, which reduces the test to a
      // sphere around that point.
      const float y = std::clamp(d.y, -hs, hs);
      const Vec3 off{d.x, d.y - y, d.z};
      return off.length_squared() <= r * r;
    }
  }
  return false;
}

void Collider::on_enable() {
  if (auto* w = engine().system<PhysicsWorld>()) w->add(*this);
}

void Collider::on_disable() {
  if (world_) world_->remove(*this);
}

void Collider::on_destroy() {
  if (world_) world_->remove(*this);
}

}  // namespace engine
