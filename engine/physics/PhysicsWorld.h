#pragma once
#include "engine/core/Ref.h"
// The physics world of a run: colliders, rigid bodies, cameras, ray casts,
// trigger volumes, contacts and pointer presses on colliders (Bullet inside).
//
// Each frame, in the physics phase:
//   1. colliders whose object moved (by a mover, an agent, a script's
//      teleport, any change of a transform) follow their objects;
//   2. rigid bodies advance in fixed steps and move their objects;
//   3. trigger and contact pairs of everything that moved are brought up to
//      date, and the events go out.
//
// Trigger rule: a pair is a trigger volume and any other collider (solid or
// trigger) on another object whose shapes overlap. When a pair starts, the
// behaviours of both objects get on_trigger_enter with the other side's
// collider; when it ends because something moved apart, both get
// on_trigger_exit. A collider that is deactivated, disabled or destroyed
// leaves its pairs silently (no exit on either side); one that becomes
// active inside a volume gets an enter on the next physics phase. Contacts
// follow the same rule for two solid colliders, reported once when they
// start, to both sides.
//
// Pointer presses (pointer phase): a ray from the view camera through the
// primary pointer finds the first collider under it. Its object's
// behaviours get on_pointer_over every frame while it is under the pointer
// and on_pointer_exit when it no longer is; on_pointer_down on a press, and
// the object pressed gets on_pointer_up when that press is released,
// wherever the pointer is then.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RayHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;

namespace engine {

class Engine;
class Collider;
class RigidBody;
class Camera;
class SceneObject;
class Behaviour;
class ContactPairs;

class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  PhysicsSettings& settings() { return settings_; }
  const PhysicsSettings& settings() const { return settings_; }

  // ---- ray casts ----
  // Against the default ray layers (settings().ray_layers).
  bool raycast(Vec3 origin, Vec3 direction, RayHit* hit = nullptr, float max_distance = k_ray_unlimited) const;
  // Against the layers in `mask` only.
  bool raycast(Vec3 origin, Vec3 direction, RayHit* hit, float max_distance, LayerMask mask,
               TriggerHits triggers = TriggerHits::Default) const;
  bool raycast(const Ray& ray, RayHit* hit, float max_distance, LayerMask mask,
               TriggerHits triggers = TriggerHits::Default) const;
  // Through a camera's viewport point (0..1) or screen point (pixels).
  bool raycast_viewport(const Camera& cam, Vec3 viewport, RayHit* hit, float max_distance = k_ray_unlimited) const;
  bool raycast_screen(const Camera& cam, Vec2 pixels, RayHit* hit, float max_distance = k_ray_unlimited) const;

  // ---- cameras ----
  // The enabled camera of greatest depth on an active object, or null.
  Camera* view_camera() const;

  // ---- what is in the world ----
  const std::vector<Collider*>& colliders() const { return colliders_; }
  std::size_t pair_count() const { return pairs_.size(); }
  // Narrowphase measures of trigger and contact pairs so far (a pair whose
  // shapes cannot have crossed its deciding distance is not measured).
  std::uint64_t pair_measures() const;
  bool overlapping(const Collider& a, const Collider& b) const;
  // The object currently pressed through the pointer, or null.
  SceneObject* pressed_object() const { return pressed_; }
  SceneObject* hovered_object() const { return hovered_; }

  // ---- System ----
  void physics_phase(Engine& engine, float dt) override;
  void pointer_phase(Engine& engine) override;
  void scene_unloading(Engine& engine) override;

  // ---- used by the components ----
  void add(Collider& c);
  void remove(Collider& c);
  void add(RigidBody& b);
  void remove(RigidBody& b);
  // A component going away with its object at the end of a run: leaves
  // without touching its object.
  void forget(Collider& c);
  void forget(RigidBody& b);
  void add(Camera& c);
  void remove(Camera& c);
  btDiscreteDynamicsWorld& bullet() { return *world_; }
  // The collider behind a Bullet object of the world, or null (bodies).
  static Collider* collider_of(const btCollisionObject* o);
  // Appends to `out` every collider in the world whose bounds meet [lo, hi].
  void query_bounds(Vec3 lo, Vec3 hi, std::vector<Collider*>& out);
  // Brings one collider up to its object's transform now (a mover that just
  // moved, so rays of the same frame see it).
  void sync(Collider& c);

 private:
  struct Pair {
    Collider* a;  // lower serial
    Collider* b;
    bool trigger;
    Vec3 point, normal;  // contacts: point, and normal pointing towards a
  };
  struct Event {
    Collider* a;
    Collider* b;
    enum Kind : std::uint8_t { Enter, Exit, Contact } kind;
    Vec3 point, normal;
  };
  std::unique_ptr<btCollisionShape> build_shape(Collider& c);
  void sync_all();
  // Whether a step of the bodies placed an object of theirs (awake dynamic
  // bodies only; their colliders may have moved).
  bool step_bodies(float dt);
  void update_pairs();
  void deliver_events();
  void rebuild_body(RigidBody& b);
  void configure_body(RigidBody& b);
  void drop_pairs_of(const Collider& c);
  // Takes a collider out of the Bullet world and the list, with its pairs.
  void unlink(Collider& c);
  void forget_object(const SceneObject& o);
  void candidates(Collider& c);
  static bool pair_less(const Pair& x, const Pair& y);
  const Pair* find_pair(const Collider* a, const Collider* b) const;

  Engine& engine_;
  PhysicsSettings settings_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  // Before the broadphase and the world, which call it until they are gone.
  std::unique_ptr<ContactPairs> contact_pairs_;
  std::unique_ptr<btDbvtBroadphase> pair_broadphase_;  // the colliders alone: trigger and contact pairs
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Camera*> cameras_;
  std::uint32_t collider_serial_ = 0;
  std::uint32_t pair_pass_ = 0;
  std::uint64_t camera_order_ = 0;
  float accumulator_ = 0;

  // Reused every frame.
  std::vector<Collider*> moved_;
  std::vector<Pair> pairs_, fresh_, merged_;
  std::vector<Event> events_;
  struct Scratch;
  std::unique_ptr<Scratch> scratch_;

  Ref<SceneObject> pressed_;
  Ref<SceneObject> hovered_;
};

}  // namespace engine
