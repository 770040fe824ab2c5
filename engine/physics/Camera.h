#pragma once
// A camera: perspective view along its object's forward (+z) axis. The view
// of the run comes from the enabled camera of greatest depth on an active
// object; among equal depths the one enabled last wins.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top
// right; screen points are pixels of the device screen, origin bottom left.
//
// Scene form:  - camera: {fov: 60, depth: 0, near: 0.3, far: 1000}
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RayHit.h"

namespace engine {

template <class T>
class Describe;

class Camera : public Component {
 public:
  ~Camera() override;
  static void describe(Describe<Camera>& d);

  float fov = 60;        // vertical field of view, degrees
  float depth = 0;
  float near_clip = 0.3f;
  float far_clip = 1000;

  float aspect() const;  // screen width / height
  // A ray from the camera's position through a viewport point (x, y in 0..1).
  Ray viewport_point_to_ray(Vec3 viewport) const;
  Ray screen_point_to_ray(Vec2 pixels) const;
  // Viewport (x, y) and distance in front of the camera (z) of a world point.
  Vec3 world_to_viewport_point(Vec3 world) const;
  Vec3 world_to_screen_point(Vec3 world) const;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class PhysicsWorld;
  std::uint64_t enabled_order_ = 0;
  class PhysicsWorld* world_ = nullptr;
  bool registered_ = false;
};

}  // namespace engine
