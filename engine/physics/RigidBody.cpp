/*
 * Passes the component's state to and from its Bullet body, and joins or leaves the PhysicsWorld
 * as the component is enabled and disabled. Forces add up in pending_force_, and a velocity set
 * while there is no body is held as pending, where velocity() can already read it.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() {
  if (world_) world_->forget(*this);
}

void RigidBody::describe(Describe<RigidBody>& d) {
  d.scene_key("rigidbody")
      .NS_FIELD(mass)
      .NS_FIELD(kinematic)
      .NS_FIELD(gravity)
      .NS_FIELD(drag)
      .NS_FIELD(angular_drag);
}

void RigidBody::add_force(Vec3 force) {
  if (kinematic) return;
  pending_force_ += force;
}

Vec3 RigidBody::velocity() const {
  if (!body_) return has_pending_velocity_ ? pending_velocity_ : Vec3{};
  const btVector3& v = body_->getLinearVelocity();
  return {float(v.x()), float(v.y()), float(v.z())};
}

void RigidBody::set_velocity(Vec3 v) {
  if (body_ && !kinematic) {
    body_->setLinearVelocity(btVector3(v.x, v.y, v.z));
    // Bullet lets resting bodies sleep, and setting a velocity does not wake them.
    body_->activate(true);
  } else {
    pending_velocity_ = v;
    has_pending_velocity_ = true;
  }
}

void RigidBody::on_enable() {
  if (auto* w = engine().system<PhysicsWorld>()) w->add(*this);
}

void RigidBody::on_disable() {
  if (world_) world_->remove(*this);
}

void RigidBody::on_destroy() {
  if (world_) world_->remove(*this);
}

}  // namespace engine
