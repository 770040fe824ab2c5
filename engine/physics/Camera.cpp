/*
 * Projects between world space and viewport or screen points, and adds the camera to the physics
 * world on enable and removes it on disable or destruction. Both directions scale by the tangent
 * of half the vertical fov, widened by the aspect ratio in x, so one undoes the other. The screen
 * variants only convert pixels and leave the projection to the viewport ones.
 */
#include "engine/physics/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Camera::~Camera() {
  if (world_) world_->remove(*this);
}

void Camera::describe(Describe<Camera>& d) {
  d.scene_key("camera")
      .NS_FIELD(fov)
      .NS_FIELD(depth)
      .field("near", &Camera::near_clip)
      .field("far", &Camera::far_clip);
}

float Camera::aspect() const {
  const Device& dev = object().engine().device();
  return dev.screen_height > 0 ? float(dev.screen_width) / float(dev.screen_height) : 1.0f;
}

Ray Camera::viewport_point_to_ray(Vec3 vp) const {
  float tan_half = std::tan(fov * 0.5f * k_deg_to_rad);
  // The direction ends on a plane one unit ahead: with fov 60, the top centre (0.5, 1) gives (0,
  // 0.577, 1).
  Vec3 local{(vp.x * 2 - 1) * tan_half * aspect(), (vp.y * 2 - 1) * tan_half, 1};
  return Ray{object().position(), (object().rotation() * local).normalized()};
}

Ray Camera::screen_point_to_ray(Vec2 px) const {
  const Device& dev = object().engine().device();
  float w = dev.screen_width > 0 ? float(dev.screen_width) : 1.0f;
  float h = dev.screen_height > 0 ? float(dev.screen_height) : 1.0f;
  return viewport_point_to_ray({px.x / w, px.y / h, 0});
}

Vec3 Camera::world_to_viewport_point(Vec3 world) const {
  Vec3 local = object().rotation().conjugate() * (world - object().position());
  float tan_half = std::tan(fov * 0.5f * k_deg_to_rad);
  // Avoids dividing by a depth near zero. Callers need z as well, since points behind the camera
  // have negative z and mirrored x and y.
  if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
  float x = local.x / (local.z * tan_half * aspect());
  float y = local.y / (local.z * tan_half);
  return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
  const Device& dev = object().engine().device();
  Vec3 v = world_to_viewport_point(world);
  return {v.x * float(dev.screen_width), v.y * float(dev.screen_height), v.z};
}

void Camera::on_enable() {
  if (auto* w = engine().system<PhysicsWorld>()) w->add(*this);
}

void Camera::on_disable() {
  if (auto* w = engine().system<PhysicsWorld>()) w->remove(*this);
}

void Camera::on_destroy() {
  if (auto* w = engine().system<PhysicsWorld>()) w->remove(*this);
}

}  // namespace engine
