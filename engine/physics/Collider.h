#pragma once
// A collision shape on a scene object: box, sphere or capsule, solid or a
// trigger volume. It follows its object's transform (position, rotation and
// scale) and lives in the physics world while it is active and enabled.
//
// Scene form:  - collider: {box: [1, 2, 1], center: [0, 1, 0], trigger: true}
//              - collider: {sphere: 0.5}
//              - collider: {capsule: [0.5, 2]}     # radius, total height (y axis)
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RayHit.h"

class btCollisionObject;
class btCollisionShape;
struct btBroadphaseProxy;

namespace engine {

template <class T>
class Describe;
class PhysicsWorld;
class ContactPairs;
struct PairSlot;

enum class ColliderShape : std::uint8_t { Box, Sphere, Capsule };

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  static void describe(Describe<Collider>& d);

  ColliderShape shape = ColliderShape::Box;
  Vec3 size{1, 1, 1};     // box: full extents
  float radius = 0.5f;    // sphere and capsule
  float height = 2.0f;    // capsule: total height along the object's y axis
  Vec3 center{};          // offset from the object's origin, object space
  bool trigger = false;
  // Static solid colliders feed the navigation mesh unless this is off
  // (doors that enemies walk through, props that move).
  bool navmesh = true;

  void set_box(Vec3 full_size) { shape = ColliderShape::Box; size = full_size; }
  void set_sphere(float r) { shape = ColliderShape::Sphere; radius = r; }
  void set_capsule(float r, float h) { shape = ColliderShape::Capsule; radius = r; height = h; }
  bool is_trigger() const { return trigger; }

  // The shape's centre and rotation in the world.
  Vec3 world_center() const;
  // Axis-aligned world bounds of the shape.
  void world_bounds(Vec3& lo, Vec3& hi) const;
  // Whether a world point lies within the shape (its surface included).
  bool holds(Vec3 world_point) const;
  // In the world right now (active, enabled and registered).
  bool in_world() const { return bt_object_ != nullptr; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class PhysicsWorld;
  friend class ContactPairs;
  friend class CharacterMover;
  friend bool intersect_ray(const Collider&, const Ray&, float, float&, Vec3&);
  struct Params {
    ColliderShape shape;
    Vec3 size;
    float radius, height;
    Vec3 center;
    bool trigger;
    Vec3 scale;
    bool operator==(const Params&) const = default;
  };
  Params params() const;
  // The same with a scale already known (the transform did not change).
  Params params(Vec3 scale) const { return Params{shape, size, radius, height, center, trigger, scale}; }

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCollisionShape> bt_shape_;
  std::unique_ptr<btCollisionObject> bt_object_;
  Params built_{};
  Vec3 synced_center_{};   // where the last sync put the shape
  Quat synced_rotation_{};
  std::uint64_t synced_version_ = ~0ull;
  std::uint32_t serial_ = 0;       // order of registration; ties in pair lists
  bool moved_ = false;             // moved, resized or enabled since the last pair pass
  int index_ = -1;                 // slot in the world's list
  // How far any point of the shape has moved in all, as the world placed it:
  // each placement adds the centre's travel and the rotation times the reach
  // (the farthest point of the shape from its centre).
  double travel_ = 0;
  float reach_ = 0;
  std::uint32_t shape_gen_ = 0;    // counts the shape's rebuilds
  std::vector<PairSlot*> slots_;   // the pairs it is in (ContactPairs)
  btBroadphaseProxy* pair_proxy_ = nullptr;  // in the world's broadphase of colliders
};

}  // namespace engine
