#pragma once
// Dynamics for a scene object: mass, gravity, a kinematic switch and pushes
// by force. The body takes the shape of the solid colliders on its own
// object (a small sphere when it has none) and moves the object's
// transform; a kinematic body follows the transform instead.
//
// How a force becomes motion: add_force(F) acts for one physics step, so at
// the next step the velocity changes by F / mass x the fixed step (1/60 s by
// default). Forces on kinematic bodies are dropped.
//
// Scene form:  - rigidbody: {mass: 2, kinematic: false, gravity: true}
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;
struct btDefaultMotionState;

namespace engine {

template <class T>
class Describe;
class PhysicsWorld;

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;
  static void describe(Describe<RigidBody>& d);

  float mass = 1.0f;
  bool kinematic = false;
  bool gravity = true;
  float drag = 0.0f;          // linear damping per second
  float angular_drag = 0.05f;

  void add_force(Vec3 force);
  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  bool is_kinematic() const { return kinematic; }
  void set_kinematic(bool on) { kinematic = on; }
  bool in_world() const { return body_ != nullptr; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btCollisionShape> fallback_;
  std::unique_ptr<btRigidBody> body_;
  Vec3 pending_force_{};
  Vec3 pending_velocity_{};
  bool has_pending_velocity_ = false;
  // What the body was built with; a change rebuilds or reconfigures it.
  float built_mass_ = -1;
  bool built_kinematic_ = false;
  bool built_gravity_ = true;
  std::uint32_t built_shape_gen_ = ~0u;
  std::uint64_t written_version_ = ~0ull;  // transform version after the body last wrote it
  int index_ = -1;
};

}  // namespace engine
