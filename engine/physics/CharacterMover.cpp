#include "engine/physics/CharacterMover.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 ev(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }

bool blocks(const Collider* c, const SceneObject& self) {
  if (!c || c->trigger) return false;
  const SceneObject& o = c->object();
  return &o != &self && !o.is_child_of(self);
}

struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
  const SceneObject* self = nullptr;
  btVector3 dir;
  SweepResult(const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(PhysicsWorld::collider_of(static_cast<btCollisionObject*>(proxy->m_clientObject)), *self);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(dir) > -1e-4f) return 1;  // sliding along it or moving away
    r.m_hitNormalLocal = n;
    return ClosestConvexResultCallback::addSingleResult(r, true);
  }
};

struct Deepest : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* me = nullptr;
  float depth = 0;
  btVector3 normal{0, 1, 0};
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    float d = float(cp.getDistance());
    if (d < depth) {
      depth = d;
      normal = w0->getCollisionObject() == me ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    }
    return 0;
  }
};
}  // namespace

CharacterMover::CharacterMover() { found_.reserve(32); }
CharacterMover::~CharacterMover() = default;

void CharacterMover::describe(Describe<CharacterMover>& d) {
  d.scene_key("mover")
      .NS_FIELD(height)
      .NS_FIELD(radius)
      .NS_FIELD(center)
      .NS_FIELD(slope_limit)
      .NS_FIELD(skin)
      .field("collider", &CharacterMover::collider_enabled)
      .state("grounded", &CharacterMover::grounded_);
}

Vec3 CharacterMover::world_center() const { return object().position() + object().rotation() * center; }

void CharacterMover::ensure_shape() {
  float r = std::max(0.01f, radius);
  float h = std::max(height, 2 * r);
  if (shape_ && r == built_radius_ && h == built_height_) return;
  shape_ = std::make_unique<btCapsuleShape>(r, h - 2 * r);
  if (!probe_) probe_ = std::make_unique<btCollisionObject>();
  probe_->setCollisionShape(shape_.get());
  built_radius_ = r;
  built_height_ = h;
}

bool CharacterMover::sweep(Vec3 from, Vec3 to, float& fraction, Vec3& normal) {
  auto* w = engine().system<PhysicsWorld>();
  if (!w || (to - from).length_squared() < 1e-12f) return false;
  btTransform a(btQuaternion::getIdentity(), bt(from)), b(btQuaternion::getIdentity(), bt(to));
  SweepResult cb(bt(from), bt(to));
  cb.self = &object();
  w->bullet().convexSweepTest(shape_.get(), a, b, cb, 0);
  if (!cb.hasHit()) return false;
  fraction = float(cb.m_closestHitFraction);
  normal = ev(cb.m_hitNormalWorld).normalized();
  return true;
}

void CharacterMover::recover_from_penetration(Vec3& pos) {
  auto* w = engine().system<PhysicsWorld>();
  if (!w) return;
  float r = built_radius_, hh = built_height_ * 0.5f;
  for (int it = 0; it < 4; ++it) {
    probe_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(pos)));
    found_.clear();
    w->query_bounds(pos - Vec3{r, hh, r}, pos + Vec3{r, hh, r}, found_);
    bool pushed = false;
    for (auto* c : found_) {
      if (!blocks(c, object())) continue;
      Deepest cb;
      cb.me = probe_.get();
      w->bullet().contactPairTest(probe_.get(), c->bt_object_.get(), cb);
      if (cb.depth < -1e-4f) {
        pos += ev(cb.normal) * (-cb.depth + skin * 0.5f);
        probe_->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(pos)));
        pushed = true;
      }
    }
    if (!pushed) break;
  }
}

Vec3 CharacterMover::slide(Vec3 pos, Vec3 delta) {
  const float cos_slope = std::cos(clamp(slope_limit, 0, 89.9f) * k_deg_to_rad);
  for (int it = 0; it < 6; ++it) {
    float len = delta.length();
    if (len < 1e-6f) break;
    float f;
    Vec3 n;
    if (!sweep(pos, pos + delta, f, n)) {
      pos += delta;
      break;
    }
    Vec3 dir = delta / len;
    float travel = std::max(0.0f, f * len - skin);
    pos += dir * travel;
    if (n.y > cos_slope) grounded_ = true;
    Vec3 rest = dir * (len - travel);
    // Too steep to walk up: it acts as an upright wall for the sideways part.
    Vec3 wall = n;
    if (n.y <= cos_slope && n.y > 0) wall = Vec3{n.x, 0, n.z}.normalized();
    rest -= wall * dot(rest, wall);
    if (wall.y == 0 && n.y > 0 && rest.y > 0) rest.y = 0;
    delta = rest;
  }
  return pos;
}

void CharacterMover::move(Vec3 displacement) {
  SceneObject& o = object();
  float dt = o.engine().time().delta;
  if (!collider_enabled || !active_and_enabled() || !o.engine().system<PhysicsWorld>()) {
    o.set_position(o.position() + displacement);
    grounded_ = false;
    velocity_ = dt > 0 ? displacement / dt : Vec3{};
    return;
  }
  ensure_shape();
  Vec3 offset = o.rotation() * center;
  Vec3 start = o.position() + offset;
  Vec3 pos = start;
  recover_from_penetration(pos);
  grounded_ = false;
  pos = slide(pos, displacement);
  if (!grounded_ && displacement.y <= 0) {
    // Standing within the skin of the ground counts as standing on it.
    float f;
    Vec3 n;
    if (sweep(pos, pos - Vec3{0, skin * 2, 0}, f, n) && n.y > std::cos(clamp(slope_limit, 0, 89.9f) * k_deg_to_rad))
      grounded_ = true;
  }
  Vec3 moved = pos - start;
  velocity_ = dt > 0 ? moved / dt : Vec3{};
  if (moved.length_squared() > 0) o.set_position(pos - offset);
}

}  // namespace engine
