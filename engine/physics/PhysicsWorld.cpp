#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {
constexpr int k_collider_tag = 1;
constexpr int k_body_tag = 2;
constexpr float k_ray_far = 1.0e5f;        // "unlimited" rays stop here
constexpr float k_contact_begin = 0.001f;  // solid shapes this close start a contact
constexpr float k_contact_keep = 0.02f;    // and keep it until farther apart than this
constexpr float k_touch_depth = 0.002f;    // a trigger pair needs at least this much overlap
constexpr int k_manifold_list = 32;

// How far any point of a shape of that reach moves when its centre and
// rotation go from (c0, q0) to (c1, q1): the centre's travel, plus the chord
// of the turn, 2 sin(angle / 2) (the length of the vector part of the
// relative rotation, taken so that small turns keep their precision), times
// the reach.
double travel(Vec3 c0, Quat q0, Vec3 c1, Quat q1, float reach) {
  const Quat r = q1 * q0.conjugate();
  const double turn = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
  return double((c1 - c0).length()) + 2.0 * turn * reach + 1e-6;
}

Collider* collider_of(const btCollisionObject* o) {
  return o && o->getUserIndex() == k_collider_tag ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

template <class Fn>
void each_behaviour(SceneObject& o, const char* hook, Fn&& fn) {
  auto& cs = o.components();
  for (std::size_t i = 0; i < cs.size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(cs[i].get()))
      if (b->active_and_enabled()) o.engine().guard(*b, hook, [&] { fn(*b); });
}

struct Collect : btDbvt::ICollide {
  std::vector<Collider*>* out = nullptr;
  void Process(const btDbvtNode* leaf) override {
    auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
    if (Collider* c = collider_of(static_cast<btCollisionObject*>(proxy->m_clientObject))) out->push_back(c);
  }
};

struct RayCollect : btBroadphaseRayCallback {
  Ray ray;
  float best = 0;
  LayerMask mask;
  bool triggers = true;
  RayHit hit;
  bool process(const btBroadphaseProxy* proxy) override {
    Collider* c = collider_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!c || (c->trigger && !triggers) || !mask.has(c->object().layer())) return true;
    float t;
    Vec3 n;
    if (intersect_ray(*c, ray, best, t, n) && (!hit.collider || t < best)) {
      best = t;
      m_lambda_max = t;
      hit.collider = c;
      hit.object = &c->object();
      hit.distance = t;
      hit.normal = n;
      hit.point = ray.point_at(t);
    }
    return true;
  }
};
}  // namespace

Collider* PhysicsWorld::collider_of(const btCollisionObject* o) { return engine::collider_of(o); }

// Bullet's contact and collision-algorithm pools are 4,096 entries each by
// default, some 4 MB written through when the world is made: a start-up
// cost paid by every run. Manifolds hold the rigid bodies' contacts and the
// movers' queries only (the trigger and contact pairs keep an algorithm
// each, with no manifold of their own: ContactPairs), a few at a time; past
// a pool, Bullet takes entries from the heap.
static btDefaultCollisionConstructionInfo pool_sizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

struct PhysicsWorld::Scratch {
  btAlignedObjectArray<const btDbvtNode*> stack;
  btAlignedObjectArray<const btDbvtNode*> ray_stack;
};

namespace {
// Slack on the nearest hit so far when a ray passes by a box of the tree:
// bounds hold their shapes, so a hit inside them lies no nearer than where
// the ray enters them, give or take rounding.
constexpr btScalar k_ray_bounds_slack = 1e-3f;

// Visits the leaves of `tree` whose bounds the ray meets before the nearest
// hit found so far (in the order Bullet's own ray test visits them), so a
// ray that hits a wall near by does not look at everything behind it.
void ray_through(const btDbvt& tree, const btVector3& from, RayCollect& cb,
                 btAlignedObjectArray<const btDbvtNode*>& stack) {
  if (!tree.m_root) return;
  stack.resize(0);
  stack.push_back(tree.m_root);
  while (stack.size() > 0) {
    const btDbvtNode* node = stack[stack.size() - 1];
    stack.pop_back();
    btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
    btScalar tmin = 1, lambda_min = 0;
    if (!btRayAabb2(from, cb.m_rayDirectionInverse, cb.m_signs, bounds, tmin, lambda_min,
                    btScalar(cb.best) + k_ray_bounds_slack))
      continue;
    if (node->isinternal()) {
      stack.push_back(node->childs[0]);
      stack.push_back(node->childs[1]);
    } else {
      cb.process(static_cast<const btBroadphaseProxy*>(node->data));
    }
  }
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      config_(std::make_unique<btDefaultCollisionConfiguration>(pool_sizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      scratch_(std::make_unique<Scratch>()) {
  // A broadphase of the colliders alone: its pair cache tells the contact
  // pairs which colliders' bounds meet, and they keep their narrowphase from
  // frame to frame. The world's own broadphase (rays, sweeps, the bodies'
  // contacts) never pairs two colliders, so a step of the bodies does not
  // walk the thousands of pairs a level's still colliders make.
  contact_pairs_ = std::make_unique<ContactPairs>(*dispatcher_, world_->getDispatchInfo(), k_contact_keep);
  pair_broadphase_ = std::make_unique<btDbvtBroadphase>();
  pair_broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(contact_pairs_.get());
  // The dispatcher lists the manifolds of the bodies' contacts and of the
  // movers' queries; its list is grown up front, so that a steady frame
  // with a few more of them at once than before does not grow it.
  {
    btSphereShape shape(1);
    btCollisionObject stand_in;
    stand_in.setCollisionShape(&shape);
    btPersistentManifold* made[k_manifold_list];
    for (auto& m : made) m = dispatcher_->getNewManifold(&stand_in, &stand_in);
    for (int i = k_manifold_list; i-- > 0;) dispatcher_->releaseManifold(made[i]);
  }
  world_->setGravity(bt(settings_.gravity));
  // Colliders update their own bounds when they move; each step refreshes
  // only the bodies'.
  world_->setForceUpdateAllAabbs(false);
  colliders_.reserve(256);
  moved_.reserve(256);
  pairs_.reserve(256);
  fresh_.reserve(256);
  merged_.reserve(256);
  events_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
  // Components outlive the world only in a dying engine: take their Bullet
  // objects out now so nothing points into a freed world.
  for (auto* b : bodies_) {
    world_->removeRigidBody(b->body_.get());
    b->body_.reset();
    b->world_ = nullptr;
  }
  for (auto* c : colliders_) {
    if (c->pair_proxy_) pair_broadphase_->destroyProxy(c->pair_proxy_, dispatcher_.get());
    c->pair_proxy_ = nullptr;
    world_->removeCollisionObject(c->bt_object_.get());
    c->bt_object_.reset();
    c->world_ = nullptr;
  }
  for (auto* c : cameras_) c->registered_ = false, c->world_ = nullptr;
}

// ------------------------------------------------------------ colliders

std::unique_ptr<btCollisionShape> PhysicsWorld::build_shape(Collider& c) {
  Collider::Params p = c.params();
  std::unique_ptr<btCollisionShape> shape;
  switch (p.shape) {
    case ColliderShape::Box: {
      Vec3 h{std::fabs(p.size.x * p.scale.x) * 0.5f, std::fabs(p.size.y * p.scale.y) * 0.5f,
             std::fabs(p.size.z * p.scale.z) * 0.5f};
      h = {std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)};
      auto box = std::make_unique<btBoxShape>(bt(h));
      box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
      shape = std::move(box);
      break;
    }
    case ColliderShape::Sphere:
      shape = std::make_unique<btSphereShape>(std::max(1e-4f, p.radius * std::max({p.scale.x, p.scale.y, p.scale.z})));
      break;
    case ColliderShape::Capsule: {
      float r = std::max(1e-4f, p.radius * std::max(p.scale.x, p.scale.z));
      float h = p.height * p.scale.y;
      shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
      break;
    }
  }
  if (c.bt_object_) {
    c.bt_object_->setCollisionShape(shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.bt_object_->setCollisionFlags(flags);
  }
  // How far the shape reaches from its centre (ContactPairs).
  switch (p.shape) {
    case ColliderShape::Box:
      c.reach_ = Vec3{p.size.x * p.scale.x, p.size.y * p.scale.y, p.size.z * p.scale.z}.length() * 0.5f;
      break;
    case ColliderShape::Sphere:
      c.reach_ = float(static_cast<btSphereShape*>(shape.get())->getRadius());
      break;
    case ColliderShape::Capsule: {
      auto* cap = static_cast<btCapsuleShape*>(shape.get());
      c.reach_ = float(cap->getRadius() + cap->getHalfHeight());
      break;
    }
  }
  ++c.shape_gen_;
  // The old shape lives until the caller has rebuilt the bodies using it.
  std::swap(c.bt_shape_, shape);
  c.built_ = p;
  c.moved_ = true;
  return shape;
}

void PhysicsWorld::add(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  c.serial_ = ++collider_serial_;
  c.bt_object_ = std::make_unique<btCollisionObject>();
  c.bt_object_->setUserIndex(k_collider_tag);
  c.bt_object_->setUserPointer(&c);
  c.bt_object_->setActivationState(ISLAND_SLEEPING);  // moved by us, never by the solver
  build_shape(c);
  c.synced_version_ = ~0ull;
  c.index_ = int(colliders_.size());
  colliders_.push_back(&c);
  c.slots_.reserve(8);  // most colliders meet a few others: their pairs come without a steady frame allocating
  sync(c);
  world_->addCollisionObject(c.bt_object_.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  const btBroadphaseProxy* placed = c.bt_object_->getBroadphaseHandle();
  c.pair_proxy_ = pair_broadphase_->createProxy(placed->m_aabbMin, placed->m_aabbMax,
                                                c.bt_object_->getCollisionShape()->getShapeType(), c.bt_object_.get(),
                                                btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter,
                                                dispatcher_.get());
  for (SceneObject* o = &c.object(); o; o = o->parent())
    if (auto* b = o->get<RigidBody>(); b && b->in_world()) rebuild_body(*b);
}

void PhysicsWorld::unlink(Collider& c) {
  drop_pairs_of(c);
  if (c.pair_proxy_) pair_broadphase_->destroyProxy(c.pair_proxy_, dispatcher_.get());
  c.pair_proxy_ = nullptr;
  world_->removeCollisionObject(c.bt_object_.get());
  int i = c.index_;
  colliders_[i] = colliders_.back();
  colliders_[i]->index_ = i;
  colliders_.pop_back();
  c.index_ = -1;
  c.world_ = nullptr;
}

void PhysicsWorld::remove(Collider& c) {
  if (c.world_ != this) return;
  unlink(c);
  auto old_object = std::move(c.bt_object_);
  auto old_shape = std::move(c.bt_shape_);
  for (SceneObject* o = &c.object(); o; o = o->parent())
    if (auto* b = o->get<RigidBody>(); b && b->in_world()) rebuild_body(*b);
  c.moved_ = false;
  if (c.destroyed()) forget_object(c.object());
}

void PhysicsWorld::forget(Collider& c) {
  if (c.world_ != this) return;
  unlink(c);
  c.bt_object_.reset();
}

void PhysicsWorld::forget(RigidBody& b) { remove(b); }

void PhysicsWorld::forget_object(const SceneObject& o) {
  if (pressed_ == &o) pressed_ = nullptr;
  if (hovered_ == &o) hovered_ = nullptr;
}

void PhysicsWorld::drop_pairs_of(const Collider& c) {
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == &c || p.b == &c; }),
               pairs_.end());
}

void PhysicsWorld::sync(Collider& c) {
  if (!c.bt_object_) return;
  const std::uint64_t v = c.object().transform_version();
  const bool placed = v != c.synced_version_;
  // The scale comes from the transform: while that stands, only the fields
  // can have changed.
  const Collider::Params p = placed ? c.params() : c.params(c.built_.scale);
  const bool rebuilt = !(p == c.built_);
  if (rebuilt) {
    auto old = build_shape(c);
    for (SceneObject* o = &c.object(); o; o = o->parent())
      if (auto* b = o->get<RigidBody>(); b && b->in_world()) rebuild_body(*b);
  }
  if (placed) {
    const Vec3 centre = c.world_center();
    const Quat rotation = c.object().rotation();
    if (c.synced_version_ != ~0ull) c.travel_ += travel(c.synced_center_, c.synced_rotation_, centre, rotation, c.reach_);
    c.synced_version_ = v;
    c.synced_center_ = centre;
    c.synced_rotation_ = rotation;
    c.bt_object_->setWorldTransform(btTransform(bt(c.synced_rotation_), bt(c.synced_center_)));
    c.moved_ = true;
  }
  // A resized shape needs its new bounds in the broadphase as much as a moved one.
  if ((placed || rebuilt) && c.bt_object_->getBroadphaseHandle()) {
    world_->updateSingleAabb(c.bt_object_.get());
    const btBroadphaseProxy* in_world = c.bt_object_->getBroadphaseHandle();
    pair_broadphase_->setAabb(c.pair_proxy_, in_world->m_aabbMin, in_world->m_aabbMax, dispatcher_.get());
  }
}

void PhysicsWorld::sync_all() {
  // A level's colliders and their objects lie all over the heap, and most
  // have not moved: the pass is bound by reading them, so each is asked for
  // a few colliders ahead (its object once the collider itself is in).
  constexpr std::size_t k_ahead = 8;
  const std::size_t n = colliders_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + k_ahead < n) __builtin_prefetch(colliders_[i + k_ahead]);
    if (i + k_ahead / 2 < n) __builtin_prefetch(&colliders_[i + k_ahead / 2]->object());
    sync(*colliders_[i]);
  }
}

void PhysicsWorld::query_bounds(Vec3 lo, Vec3 hi, std::vector<Collider*>& out) {
  Collect collect;
  collect.out = &out;
  btDbvtVolume vol = btDbvtVolume::FromMM(bt(lo), bt(hi));
  for (auto& set : broadphase_->m_sets)
    if (set.m_root) set.collideTVNoStackAlloc(set.m_root, vol, scratch_->stack, collect);
}

// ------------------------------------------------------------ rays

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RayHit* hit, float max_distance) const {
  return raycast(Ray{origin, direction.normalized()}, hit, max_distance, settings_.ray_layers);
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, RayHit* hit, float max_distance, LayerMask mask,
                           TriggerHits triggers) const {
  return raycast(Ray{origin, direction.normalized()}, hit, max_distance, mask, triggers);
}

bool PhysicsWorld::raycast(const Ray& ray_in, RayHit* hit, float max_distance, LayerMask mask,
                           TriggerHits triggers) const {
  Ray ray{ray_in.origin, ray_in.direction.normalized()};
  if (ray.direction.length_squared() < 0.5f || !(max_distance > 0)) return false;
  float len = std::min(max_distance, k_ray_far);
  RayCollect cb;
  cb.ray = ray;
  cb.best = len;
  cb.mask = mask;
  cb.triggers = triggers == TriggerHits::Default ? settings_.rays_hit_triggers : triggers == TriggerHits::Hit;
  btVector3 from = bt(ray.origin);
  btVector3 dir = bt(ray.direction);
  for (int i = 0; i < 3; ++i) {
    cb.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
    cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0;
  }
  cb.m_lambda_max = len;
  for (const btDbvt& set : broadphase_->m_sets) ray_through(set, from, cb, scratch_->ray_stack);
  if (hit) *hit = cb.hit;
  return cb.hit.collider != nullptr;
}

bool PhysicsWorld::raycast_viewport(const Camera& cam, Vec3 viewport, RayHit* hit, float max_distance) const {
  return raycast(cam.viewport_point_to_ray(viewport), hit, max_distance, settings_.ray_layers);
}

bool PhysicsWorld::raycast_screen(const Camera& cam, Vec2 pixels, RayHit* hit, float max_distance) const {
  return raycast(cam.screen_point_to_ray(pixels), hit, max_distance, settings_.ray_layers);
}

// ------------------------------------------------------------ cameras

void PhysicsWorld::add(Camera& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.world_ = this;
  c.enabled_order_ = ++camera_order_;
  cameras_.push_back(&c);
}

void PhysicsWorld::remove(Camera& c) {
  if (!c.registered_) return;
  c.registered_ = false;
  c.world_ = nullptr;
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &c), cameras_.end());
}

Camera* PhysicsWorld::view_camera() const {
  Camera* best = nullptr;
  for (auto* c : cameras_) {
    if (!c->active_and_enabled()) continue;
    if (!best || c->depth > best->depth || (c->depth == best->depth && c->enabled_order_ > best->enabled_order_))
      best = c;
  }
  return best;
}

// ------------------------------------------------------------ rigid bodies

void PhysicsWorld::add(RigidBody& b) {
  if (b.world_) return;
  b.world_ = this;
  b.index_ = int(bodies_.size());
  bodies_.push_back(&b);
  rebuild_body(b);
}

void PhysicsWorld::remove(RigidBody& b) {
  if (b.world_ != this) return;
  if (b.body_) world_->removeRigidBody(b.body_.get());
  b.body_.reset();
  b.shape_.reset();
  int i = b.index_;
  bodies_[i] = bodies_.back();
  bodies_[i]->index_ = i;
  bodies_.pop_back();
  b.index_ = -1;
  b.world_ = nullptr;
}

void PhysicsWorld::rebuild_body(RigidBody& b) {
  btVector3 lin(0, 0, 0), ang(0, 0, 0);
  if (b.body_) {
    lin = b.body_->getLinearVelocity();
    ang = b.body_->getAngularVelocity();
    world_->removeRigidBody(b.body_.get());
    b.body_.reset();
  }
  SceneObject& o = b.object();
  auto shape = std::make_unique<btCompoundShape>(false);
  Vec3 s = o.lossy_scale();
  for (auto& comp : o.components()) {
    auto* c = dynamic_cast<Collider*>(comp.get());
    if (!c || c->destroyed() || !c->bt_shape_ || c->trigger) continue;
    shape->addChildShape(btTransform(btQuaternion::getIdentity(), bt(scale(s, c->center))), c->bt_shape_.get());
  }
  if (shape->getNumChildShapes() == 0) {
    // A body with no solid collider of its own still rests on floors.
    if (!b.fallback_) b.fallback_ = std::make_unique<btSphereShape>(0.1f);
    shape->addChildShape(btTransform::getIdentity(), b.fallback_.get());
  }
  // One centred shape needs no compound around it (cheaper pairs, and no
  // per-pair child algorithms).
  btCollisionShape* used = shape.get();
  if (shape->getNumChildShapes() == 1 && shape->getChildTransform(0).getOrigin().isZero())
    used = shape->getChildShape(0);
  float mass = b.kinematic ? 0.0f : std::max(1e-4f, b.mass);
  btVector3 inertia(0, 0, 0);
  if (mass > 0) used->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, used, inertia);
  info.m_startWorldTransform = btTransform(bt(o.rotation()), bt(o.position()));
  b.body_ = std::make_unique<btRigidBody>(info);
  b.body_->setUserIndex(k_body_tag);
  b.body_->setUserPointer(&b);
  b.shape_ = std::move(shape);
  configure_body(b);
  // The body must not collide with the colliders that stand for it.
  for (auto* c : colliders_)
    if (&c->object() == &o || c->object().is_child_of(o)) b.body_->setIgnoreCollisionCheck(c->bt_object_.get(), true);
  if (!b.kinematic) {
    b.body_->setLinearVelocity(lin);
    b.body_->setAngularVelocity(ang);
  }
  world_->addRigidBody(b.body_.get());
  if (!b.gravity) b.body_->setGravity(btVector3(0, 0, 0));
  if (b.has_pending_velocity_ && !b.kinematic) {
    b.body_->setLinearVelocity(bt(b.pending_velocity_));
    b.has_pending_velocity_ = false;
  }
  b.written_version_ = o.transform_version();
}

void PhysicsWorld::configure_body(RigidBody& b) {
  btRigidBody& body = *b.body_;
  if (b.kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  if (!b.gravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setDamping(std::clamp(b.drag, 0.0f, 1.0f), std::clamp(b.angular_drag, 0.0f, 1.0f));
  b.built_mass_ = b.mass;
  b.built_kinematic_ = b.kinematic;
  b.built_gravity_ = b.gravity;
}

bool PhysicsWorld::step_bodies(float dt) {
  if (bodies_.empty()) return false;
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    RigidBody& b = *bodies_[i];
    if (b.built_mass_ != b.mass || b.built_kinematic_ != b.kinematic || b.built_gravity_ != b.gravity)
      rebuild_body(b);
    SceneObject& o = b.object();
    if (o.transform_version() != b.written_version_) {
      // Moved by someone else: a kinematic body follows, a dynamic one is placed there.
      btTransform t(bt(o.rotation()), bt(o.position()));
      b.body_->setWorldTransform(t);
      b.body_->setInterpolationWorldTransform(t);
      b.body_->activate(true);
      b.written_version_ = o.transform_version();
    }
  }
  const float step = settings_.fixed_step;
  accumulator_ += dt;
  int n = 0;
  while (accumulator_ + 1e-6f >= step && n < settings_.max_substeps) {
    for (auto* b : bodies_) {
      if (b->pending_force_ == Vec3{}) continue;
      if (!b->kinematic) {
        b->body_->activate(true);
        b->body_->applyCentralImpulse(bt(b->pending_force_ * step));
      }
      b->pending_force_ = {};
    }
    world_->stepSimulation(step, 0, step);
    accumulator_ -= step;
    ++n;
  }
  if (n == settings_.max_substeps) accumulator_ = 0;  // a long frame drops its backlog
  if (n == 0) return false;
  bool placed = false;
  for (auto* b : bodies_) {
    if (b->kinematic || !b->body_->isActive()) continue;
    const btTransform& t = b->body_->getWorldTransform();
    b->object().set_position_and_rotation(ev(t.getOrigin()), eq(t.getRotation()));
    b->written_version_ = b->object().transform_version();
    placed = true;
  }
  return placed;
}

// ------------------------------------------------------------ pairs

bool PhysicsWorld::pair_less(const Pair& x, const Pair& y) {
  if (x.a->serial_ != y.a->serial_) return x.a->serial_ < y.a->serial_;
  return x.b->serial_ < y.b->serial_;
}

const PhysicsWorld::Pair* PhysicsWorld::find_pair(const Collider* a, const Collider* b) const {
  Pair key{const_cast<Collider*>(a), const_cast<Collider*>(b), false, {}, {}};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, pair_less);
  return it != pairs_.end() && it->a == a && it->b == b ? &*it : nullptr;
}

std::uint64_t PhysicsWorld::pair_measures() const { return contact_pairs_->measures(); }

bool PhysicsWorld::overlapping(const Collider& a, const Collider& b) const {
  const Collider* lo = a.serial_ < b.serial_ ? &a : &b;
  const Collider* hi = lo == &a ? &b : &a;
  return find_pair(lo, hi) != nullptr;
}

void PhysicsWorld::update_pairs() {
  moved_.clear();
  for (auto* c : colliders_)
    if (c->moved_) moved_.push_back(c);
  if (moved_.empty()) return;
  // The broadphase drops pairs whose bounds no longer meet.
  pair_broadphase_->calculateOverlappingPairs(dispatcher_.get());
  fresh_.clear();
  ++pair_pass_;
  for (auto* c : moved_) {
    for (PairSlot* s : c->slots_) {
      if (s->pass == pair_pass_) continue;  // both sides moved
      s->pass = pair_pass_;
      Pair p{s->a, s->b, s->a->trigger || s->b->trigger, {}, {}};
      // A trigger pair needs an overlap; a contact starts when the shapes
      // touch and lasts until they are farther apart.
      const float cutoff = p.trigger ? -k_touch_depth
                                     : (find_pair(p.a, p.b) ? k_contact_keep : k_contact_begin);
      if (contact_pairs_->within(*s, cutoff, p.point, p.normal)) {
        fresh_.push_back(p);
      } else if (p.trigger && ((p.a->trigger && p.a->holds(p.b->world_center())) ||
                               (p.b->trigger && p.b->holds(p.a->world_center())))) {
        // A shape inside a volume and flush with one of its faces (feet on
        // the floor of a volume that stands on the floor) measures as only
        // touching, or not at all: it is inside when its centre is.
        p.point = p.b->world_center();
        p.normal = Vec3{0, 1, 0};
        fresh_.push_back(p);
      }
    }
  }
  std::sort(fresh_.begin(), fresh_.end(), pair_less);
  fresh_.erase(std::unique(fresh_.begin(), fresh_.end(), [](const Pair& x, const Pair& y) { return x.a == y.a && x.b == y.b; }),
               fresh_.end());
  merged_.clear();
  std::size_t i = 0, j = 0;
  while (i < pairs_.size() || j < fresh_.size()) {
    if (j >= fresh_.size() || (i < pairs_.size() && pair_less(pairs_[i], fresh_[j]))) {
      const Pair& p = pairs_[i++];
      if (p.a->moved_ || p.b->moved_) {
        if (p.trigger) events_.push_back(Event{p.a, p.b, Event::Exit, p.point, p.normal});
      } else {
        merged_.push_back(p);
      }
    } else if (i >= pairs_.size() || pair_less(fresh_[j], pairs_[i])) {
      const Pair& p = fresh_[j++];
      merged_.push_back(p);
      events_.push_back(Event{p.a, p.b, p.trigger ? Event::Enter : Event::Contact, p.point, p.normal});
    } else {
      merged_.push_back(fresh_[j]);
      ++i;
      ++j;
    }
  }
  pairs_.swap(merged_);
  for (auto* c : moved_) c->moved_ = false;
}

void PhysicsWorld::deliver_events() {
  // Hooks may switch colliders off; an event whose side has left the world
  // is not sent.
  for (std::size_t k = 0; k < events_.size(); ++k) {
    Event e = events_[k];
    if (!e.a->in_world() || !e.b->in_world()) continue;
    SceneObject& oa = e.a->object();
    SceneObject& ob = e.b->object();
    switch (e.kind) {
      case Event::Enter:
        each_behaviour(oa, "on_trigger_enter", [&](Behaviour& bh) { bh.on_trigger_enter(*e.b); });
        if (e.a->in_world() && e.b->in_world()) each_behaviour(ob, "on_trigger_enter", [&](Behaviour& bh) { bh.on_trigger_enter(*e.a); });
        break;
      case Event::Exit:
        each_behaviour(oa, "on_trigger_exit", [&](Behaviour& bh) { bh.on_trigger_exit(*e.b); });
        each_behaviour(ob, "on_trigger_exit", [&](Behaviour& bh) { bh.on_trigger_exit(*e.a); });
        break;
      case Event::Contact: {
        Contact ca{e.b, e.a, e.point, e.normal};
        each_behaviour(oa, "on_contact", [&](Behaviour& bh) { bh.on_contact(ca); });
        if (!e.a->in_world() || !e.b->in_world()) break;
        Contact cb{e.a, e.b, e.point, -e.normal};
        each_behaviour(ob, "on_contact", [&](Behaviour& bh) { bh.on_contact(cb); });
        break;
      }
    }
  }
  events_.clear();
}

// ------------------------------------------------------------ frame

void PhysicsWorld::physics_phase(Engine&, float dt) {
  sync_all();
  // Only a body that moved its object can have moved a collider since.
  if (step_bodies(dt)) sync_all();
  update_pairs();
  deliver_events();
}

void PhysicsWorld::pointer_phase(Engine& engine) {
  Input& in = engine.input();
  SceneObject* under = nullptr;
  if (Camera* cam = view_camera()) {
    RayHit h;
    if (raycast(cam->screen_point_to_ray(in.pointer_position()), &h, k_ray_unlimited, settings_.ray_layers))
      under = h.object;
  }
  if (hovered_ && hovered_ != under) {
    SceneObject* old = hovered_;
    hovered_ = nullptr;
    if (!old->destroyed()) each_behaviour(*old, "on_pointer_exit", [](Behaviour& b) { b.on_pointer_exit(); });
  }
  if (under && !under->destroyed()) {
    hovered_ = under;
    each_behaviour(*under, "on_pointer_over", [](Behaviour& b) { b.on_pointer_over(); });
  }
  if (in.pointer_pressed() && under && !under->destroyed()) {
    pressed_ = under;
    each_behaviour(*under, "on_pointer_down", [](Behaviour& b) { b.on_pointer_down(); });
  }
  if (in.pointer_released() && pressed_) {
    SceneObject* p = pressed_;
    pressed_ = nullptr;
    if (!p->destroyed()) each_behaviour(*p, "on_pointer_up", [](Behaviour& b) { b.on_pointer_up(); });
  }
}

void PhysicsWorld::scene_unloading(Engine&) {
  pressed_ = nullptr;
  hovered_ = nullptr;
  accumulator_ = 0;
}

}  // namespace engine
