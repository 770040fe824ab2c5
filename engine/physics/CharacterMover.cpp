#include "engine/physics/CharacterMover.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

bool blocks(const Collider* c, const SceneObject& self) {
  if (!c || c->trigger) return false;
  const SceneObject& o = c->object();
  return &o != &self && !o.is_child_of(self);
}

// How far apart a box and the mover's capsule must be for the exact
// queries to be skipped: beyond the millimetre within which Bullet's convex
// cast counts a hit, and its distance's rounding.
constexpr btScalar k_clear_gap = 0.004f;

// Whether a box lies more than `gap` from every placement of an upright
// capsule (half segment `hs`, radius `r`) whose centre goes straight from
// `from` to `to`, told by one of the box's own axes: along it, the capsule's
// extent over the whole move and the box's do not meet. Then neither a sweep
// nor a penetration query could find the box, and its exact query (a convex
// cast, a contact test) is skipped. Only boxes: the walls, floors and props.
bool box_clear_of(const btCollisionObject& o, const btVector3& from, const btVector3& to, btScalar hs, btScalar r,
                  btScalar gap) {
  const btCollisionShape* s = o.getCollisionShape();
  if (!s || s->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btVector3 e = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
  const btTransform& t = o.getWorldTransform();
  for (int k = 0; k < 3; ++k) {
    const btVector3 a = t.getBasis().getColumn(k);
    const btScalar c = a.dot(t.getOrigin());
    const btScalar p0 = a.dot(from), p1 = a.dot(to);
    const btScalar reach = hs * btFabs(a.y()) + r;
    if (btMin(p0, p1) - reach - (c + e[k]) > gap || (c - e[k]) - (btMax(p0, p1) + reach) > gap) return true;
  }
  return false;
}

// Whether a sweep of the capsule only runs along a box or away from it: the
// capsule's segment stays on the outer side of one face, over the flat part
// of that face (clear of the rounded edges, which lie within the box's
// margin of them), and moves no way into the face. Bullet's cast reports
// such a box, if at all, with that face's normal, which the sweep takes for
// sliding along it; the floor under a walking mover, a wall it slides by.
// The segment stays 5 cm off the face's inner (margin-less) plane at least,
// so that the cast's normal is the face's to far better than the slide's
// 1e-4 (a capsule resting on a face stands its radius off that plane).
bool box_passed_along(const btCollisionObject& o, const btVector3& from, const btVector3& to, btScalar hs) {
  constexpr btScalar k_tolerance = 1e-3f;
  constexpr btScalar k_clearance = 0.05f;
  const btCollisionShape* s = o.getCollisionShape();
  if (!s || s->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btVector3 e = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
  const btScalar m = s->getMargin();
  const btTransform& t = o.getWorldTransform();
  const btVector3 move = to - from;
  btScalar lo[3], hi[3], c[3], extent[3];
  for (int k = 0; k < 3; ++k) {
    const btVector3 a = t.getBasis().getColumn(k);
    c[k] = a.dot(t.getOrigin());
    extent[k] = hs * btFabs(a.y());
    lo[k] = btMin(a.dot(from), a.dot(to)) - extent[k];
    hi[k] = btMax(a.dot(from), a.dot(to)) + extent[k];
  }
  for (int k = 0; k < 3; ++k) {
    bool inside = true;
    for (int j = 0; j < 3 && inside; ++j)
      if (j != k) inside = lo[j] >= c[j] - e[j] + m + k_tolerance && hi[j] <= c[j] + e[j] - m - k_tolerance;
    if (!inside) continue;
    const btScalar along = t.getBasis().getColumn(k).dot(move);
    if (along >= 0 && lo[k] > c[k] + e[k] - m + k_clearance) return true;   // beyond the face on the + side
    if (along <= 0 && hi[k] < c[k] - e[k] + m - k_clearance) return true;   // beyond the face on the - side
  }
  return false;
}

struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
  const SceneObject* self = nullptr;
  btVector3 dir;
  btScalar half_segment = 0, radius = 0;
  SweepResult(const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return blocks(PhysicsWorld::collider_of(o), *self) &&
           !box_clear_of(*o, m_convexFromWorld, m_convexToWorld, half_segment, radius, k_clear_gap) &&
           !box_passed_along(*o, m_convexFromWorld, m_convexToWorld, half_segment);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(dir) > -1e-4f) return 1;  // sliding along it or moving away
    r.m_hitNormalLocal = n;
    return ClosestConvexResultCallback::addSingleResult(r, true);
  }
};

struct RayResult : btCollisionWorld::ClosestRayResultCallback {
  const SceneObject* self = nullptr;
  RayResult(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(PhysicsWorld::collider_of(static_cast<btCollisionObject*>(proxy->m_clientObject)), *self);
  }
};

// How far past an edge the mover looks for the face it stands on: beyond
// the rounding of a box's edges (their collision margin, at most 4 cm).
constexpr float k_edge_reach = 0.05f;
// A steep surface counts as a wall to step over unless it faces down (an
// overhang or a ceiling's edge, which no step gets past).
constexpr float k_wall_min_y = -0.01f;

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
      .NS_FIELD(step_height)
      .NS_FIELD(crouch_height)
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

float CharacterMover::walkable_cos() const { return std::cos(clamp(slope_limit, 0, 89.9f) * k_deg_to_rad); }

bool CharacterMover::sweep(Vec3 from, Vec3 to, float& fraction, Vec3& normal, Vec3* point) {
  auto* w = engine().system<PhysicsWorld>();
  if (!w || (to - from).length_squared() < 1e-12f) return false;
  btTransform a(btQuaternion::getIdentity(), bt(from)), b(btQuaternion::getIdentity(), bt(to));
  SweepResult cb(bt(from), bt(to));
  cb.self = &object();
  cb.half_segment = shape_->getHalfHeight();
  cb.radius = shape_->getRadius();
  w->bullet().convexSweepTest(shape_.get(), a, b, cb, 0);
  if (!cb.hasHit()) return false;
  fraction = float(cb.m_closestHitFraction);
  normal = ev(cb.m_hitNormalWorld).normalized();
  if (point) *point = ev(cb.m_hitPointWorld);
  return true;
}

bool CharacterMover::ray(Vec3 from, Vec3 to, Vec3* point, Vec3* normal) {
  auto* w = engine().system<PhysicsWorld>();
  if (!w || (to - from).length_squared() < 1e-12f) return false;
  RayResult cb(bt(from), bt(to));
  cb.self = &object();
  w->bullet().rayTest(bt(from), bt(to), cb);
  if (!cb.hasHit()) return false;
  if (point) *point = ev(cb.m_hitPointWorld);
  if (normal) *normal = ev(cb.m_hitNormalWorld).normalized();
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
      if (!blocks(c, object()) || box_clear_of(*c->bt_object_, bt(pos), bt(pos), shape_->getHalfHeight(), r, k_clear_gap))
        continue;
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

Vec3 CharacterMover::slide(Vec3 pos, Vec3 delta, Touched& touched) {
  const float cos_slope = walkable_cos();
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
    if (n.y > cos_slope)
      touched.ground = true;
    else if (n.y > k_wall_min_y)
      touched.wall = true;
    Vec3 rest = dir * (len - travel);
    // Ground bears what is left of a downward move: a mover pressed onto a
    // walkable slope stays put instead of sliding down it.
    if (n.y > cos_slope && rest.y < 0) rest.y = 0;
    // Too steep to walk up: it acts as an upright wall for the sideways part.
    Vec3 wall = n;
    if (n.y <= cos_slope && n.y > 0) wall = Vec3{n.x, 0, n.z}.normalized();
    rest -= wall * dot(rest, wall);
    if (wall.y == 0 && n.y > 0 && rest.y > 0) rest.y = 0;
    delta = rest;
  }
  return pos;
}

bool CharacterMover::support_below(Vec3 pos, float depth, Support& out) {
  float f;
  Vec3 n, p;
  if (!sweep(pos, pos - Vec3{0, depth, 0}, f, n, &p)) return false;
  const float cos_slope = walkable_cos();
  out.drop = std::max(0.0f, f * depth - skin);
  out.height = p.y;
  out.walkable = n.y > cos_slope;
  // Resting on an edge, the contact lies off to the side of the capsule's
  // axis and its normal leans over; what the capsule stands on is the face
  // beyond the edge. A ray dropped just past the contact finds it; the ray
  // starts over the face, reached from the lower sphere's centre (inside
  // the capsule, so in open space) without crossing anything.
  Vec3 sphere = pos - Vec3{0, out.drop + built_height_ * 0.5f - built_radius_, 0};
  Vec3 side{p.x - sphere.x, 0, p.z - sphere.z};
  float off = side.length();
  if (off < 1e-3f) return true;
  Vec3 over = Vec3{p.x, sphere.y, p.z} + side * (k_edge_reach / off);
  Vec3 q, fn;
  if (!ray(sphere, over) && ray(over, {over.x, p.y - k_edge_reach, over.z}, &q, &fn) && q.y >= p.y - 1e-3f) {
    out.height = std::max(out.height, q.y);
    out.walkable = out.walkable || fn.y > cos_slope;
  }
  return true;
}

bool CharacterMover::step(Vec3 start, Vec3 flat, Vec3& end) {
  // Only from ground: what the mover stands on sets the height a step rises from.
  Support from;
  if (!support_below(start, skin * 3, from)) return false;
  float up = step_height, f;
  Vec3 n;
  if (sweep(start, start + Vec3{0, up, 0}, f, n)) up = std::max(0.0f, f * up - skin);
  Touched ignored;
  Vec3 across = slide(start + Vec3{0, up, 0}, flat, ignored);
  Support land;
  if (!support_below(across, step_height + skin, land) || !land.walkable) return false;
  if (land.height - from.height > step_height + 1e-4f) return false;
  Vec3 landed = across - Vec3{0, land.drop, 0};
  // Taken only where it gets further than sliding did, so a wall that is
  // just as much in the way up there leaves the slide as it was.
  Vec3 ahead = flat.normalized();
  if (dot(landed - start, ahead) <= dot(end - start, ahead) + 1e-4f) return false;
  end = landed;
  return true;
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
  const bool was_grounded = grounded_;
  Touched touched;
  Vec3 slid = slide(pos, displacement, touched);
  grounded_ = touched.ground;
  // Walking into something too steep to walk up: try stepping over it.
  // Not while rising (a jump) nor in the air. A downward part does not
  // stop a step: a controller presses a walking mover into the ground.
  Vec3 flat{displacement.x, 0, displacement.z};
  if (touched.wall && (was_grounded || touched.ground) && displacement.y <= 0 && step_height > 0 &&
      flat.length_squared() > 1e-12f && step(pos, flat, slid))
    grounded_ = true;
  pos = slid;
  if (!grounded_ && displacement.y <= 0) {
    // Standing within the skin of the ground counts as standing on it.
    float f;
    Vec3 n;
    if (sweep(pos, pos - Vec3{0, skin * 2, 0}, f, n) && n.y > walkable_cos()) grounded_ = true;
  }
  Vec3 moved = pos - start;
  velocity_ = dt > 0 ? moved / dt : Vec3{};
  if (moved.length_squared() > 0) o.set_position(pos - offset);
}

}  // namespace engine
