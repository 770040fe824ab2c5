#include "engine/physics/ContactPairs.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// What a skipped measure leaves to rounding: the narrowphase's own
// tolerance and the float error of positions a few hundred units out.
constexpr double k_slack = 1e-3;
constexpr std::size_t k_chunk = 256;

// The nearest of the points the narrowphase reports, as the world's
// contactPairTest would hand them on: the point on b, the normal turned
// towards a. Nothing is written into the algorithm's manifold, so each
// measure stands on its own, exactly as a fresh query would.
struct Nearest final : btManifoldResult {
  const btCollisionObject* a;
  float distance = 1e30f;
  btVector3 point{0, 0, 0}, normal{0, 1, 0};
  bool any = false;
  Nearest(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1)
      : btManifoldResult(w0, w1), a(w0->getCollisionObject()) {}
  void addContactPoint(const btVector3& normal_on_b, const btVector3& point_on_b, btScalar depth) override {
    const bool swapped = m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
    const btCollisionObject* first = swapped ? m_body1Wrap->getCollisionObject() : m_body0Wrap->getCollisionObject();
    const float d = float(depth);
    if (d < distance) {
      distance = d;
      any = true;
      point = point_on_b;
      normal = first == a ? normal_on_b : -normal_on_b;
    }
  }
};

void unlist(std::vector<PairSlot*>& list, const PairSlot* s) {
  auto it = std::find(list.begin(), list.end(), s);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

Collider* collider_of(const btBroadphaseProxy* p) {
  return PhysicsWorld::collider_of(static_cast<const btCollisionObject*>(p->m_clientObject));
}

// The distance between two boxes (0 when they meet).
float bounds_gap(const btBroadphaseProxy& p, const btBroadphaseProxy& q) {
  float sum = 0;
  for (int i = 0; i < 3; ++i) {
    const float g = std::max(q.m_aabbMin[i] - p.m_aabbMax[i], p.m_aabbMin[i] - q.m_aabbMax[i]);
    if (g > 0) sum += g * g;
  }
  return std::sqrt(sum);
}

}  // namespace

ContactPairs::ContactPairs(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info, float farthest)
    : dispatcher_(dispatcher),
      info_(info),
      farthest_(farthest),
      manifold_(std::make_unique<btPersistentManifold>(nullptr, nullptr, 0, gContactBreakingThreshold,
                                                       gContactBreakingThreshold)) {}

ContactPairs::~ContactPairs() {
  for (auto& chunk : chunks_)
    for (std::size_t i = 0; i < k_chunk; ++i) drop_algorithm(chunk[i]);
}

PairSlot* ContactPairs::take() {
  if (free_.empty()) {
    chunks_.push_back(std::make_unique<PairSlot[]>(k_chunk));
    PairSlot* chunk = chunks_.back().get();
    free_.reserve(chunks_.size() * k_chunk);
    for (std::size_t i = k_chunk; i-- > 0;) free_.push_back(&chunk[i]);
  }
  PairSlot* s = free_.back();
  free_.pop_back();
  return s;
}

btBroadphasePair* ContactPairs::addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
  Collider* a = collider_of(p0);
  Collider* b = collider_of(p1);
  // Rigid bodies pair with colliders too; those pairs are the solver's.
  if (!a || !b || &a->object() == &b->object()) return nullptr;
  if (b->serial_ < a->serial_) std::swap(a, b);
  PairSlot* s = take();
  *s = PairSlot{};
  s->a = a;
  s->b = b;
  a->slots_.push_back(s);
  b->slots_.push_back(s);
  return nullptr;
}

void* ContactPairs::removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher*) {
  Collider* a = collider_of(p0);
  Collider* b = collider_of(p1);
  if (!a || !b) return nullptr;
  for (PairSlot* s : a->slots_)
    if (s->a == b || s->b == b) {
      release(*s);
      break;
    }
  return nullptr;
}

void ContactPairs::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) {
  if (Collider* c = collider_of(proxy))
    while (!c->slots_.empty()) release(*c->slots_.back());
}

void ContactPairs::release(PairSlot& s) {
  unlist(s.a->slots_, &s);
  unlist(s.b->slots_, &s);
  drop_algorithm(s);
  s.a = s.b = nullptr;
  free_.push_back(&s);
}

void ContactPairs::drop_algorithm(PairSlot& s) {
  if (!s.algorithm) return;
  s.algorithm->~btCollisionAlgorithm();
  dispatcher_.freeCollisionAlgorithm(s.algorithm);
  s.algorithm = nullptr;
}

bool ContactPairs::within(PairSlot& s, float cutoff, Vec3& point, Vec3& normal) {
  const Collider& a = *s.a;
  const Collider& b = *s.b;
  if (s.measured && s.shape_a == a.shape_gen_ && s.shape_b == b.shape_gen_) {
    const double moved = (a.travel_ - s.travel_a) + (b.travel_ - s.travel_b);
    if (s.distance - moved > cutoff + k_slack) return false;
    if (s.near && s.distance + moved < cutoff - k_slack) {
      point = s.point;
      normal = s.normal;
      return true;
    }
  } else if (s.measured) {
    // A shape was rebuilt, perhaps of another kind: its algorithm too.
    drop_algorithm(s);
  }
  measure(s);
  if (!s.near || s.distance > cutoff) return false;
  point = s.point;
  normal = s.normal;
  return true;
}

void ContactPairs::measure(PairSlot& s) {
  const bool first = !s.measured;
  s.measured = true;
  s.travel_a = s.a->travel_;
  s.travel_b = s.b->travel_;
  s.shape_a = s.a->shape_gen_;
  s.shape_b = s.b->shape_gen_;
  btCollisionObject* oa = s.a->bt_object_.get();
  btCollisionObject* ob = s.b->bt_object_.get();
  // The broadphase bounds hold the shapes: the shapes are at least as far
  // apart as their bounds.
  const float gap = bounds_gap(*s.a->pair_proxy_, *s.b->pair_proxy_);
  s.near = false;
  s.distance = gap;
  if (gap > farthest_ + float(k_slack)) return;

  btCollisionObjectWrapper w0(nullptr, oa->getCollisionShape(), oa, oa->getWorldTransform(), -1, -1);
  btCollisionObjectWrapper w1(nullptr, ob->getCollisionShape(), ob, ob->getWorldTransform(), -1, -1);
  // The manifold as the dispatcher would make it for the pair.
  const btCollisionShape* sa = oa->getCollisionShape();
  const btCollisionShape* sb = ob->getCollisionShape();
  manifold_->setBodies(oa, ob);
  const bool relative = dispatcher_.getDispatcherFlags() & btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD;
  manifold_->setContactBreakingThreshold(relative ? btMin(sa->getContactBreakingThreshold(gContactBreakingThreshold),
                                                          sb->getContactBreakingThreshold(gContactBreakingThreshold))
                                                  : gContactBreakingThreshold);
  manifold_->setContactProcessingThreshold(btMin(oa->getContactProcessingThreshold(), ob->getContactProcessingThreshold()));
  btCollisionAlgorithm* algorithm = s.algorithm;
  if (!algorithm) algorithm = dispatcher_.findAlgorithm(&w0, &w1, manifold_.get(), BT_CLOSEST_POINT_ALGORITHMS);
  Nearest result(&w0, &w1);
  result.m_closestPointDistanceThreshold = farthest_;
  if (algorithm) algorithm->processCollision(&w0, &w1, info_, &result);
  manifold_->setBodies(nullptr, nullptr);
  if (!algorithm) return;
  ++measures_;
  // A pair measured once (most pairs of a level, at its load, whose two
  // sides then stand still) does not keep an algorithm and its manifold;
  // one measured again keeps them for as long as the broadphase has it.
  if (first) {
    algorithm->~btCollisionAlgorithm();
    dispatcher_.freeCollisionAlgorithm(algorithm);
  } else {
    s.algorithm = algorithm;
  }
  if (result.any) {
    s.near = true;
    s.distance = result.distance;
    s.point = ev(result.point);
    s.normal = ev(result.normal);
  } else {
    s.distance = std::max(gap, farthest_);
  }
}

}  // namespace engine
