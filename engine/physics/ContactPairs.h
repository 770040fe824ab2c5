#pragma once
// The narrowphase of the world's trigger and contact pairs, kept from frame
// to frame.
//
// Bullet's broadphase keeps every pair of colliders whose bounds meet in its
// pair cache and tells this class when a pair starts and ends there. For as
// long as the broadphase has it, a pair keeps its slot: the collision
// algorithm that measures it (with the algorithm's persistent manifold) and
// what the last measure found, the signed distance between the two shapes
// and where they touched.
//
// Each measure stands on its own, as a fresh closest-point query would:
// the points the algorithm finds are read as it reports them and never kept
// in a manifold, since points kept from earlier frames would start and end
// contacts at other distances than the ones the world decides at. So the
// algorithms share one scratch manifold, outside the dispatcher's list,
// which the solver never sees.
//
// A pair is measured again only when it could have changed. The signed
// distance between two shapes changes by no more than the distance any point
// of either has moved since: its centre's travel plus its rotation times its
// reach (Collider::travel_). So a volume stood deep inside, or a wall far
// off, is left alone until enough motion has added up to cross the distance
// that decides the pair; and two shapes whose bounds lie farther apart than
// any pair is decided at are told apart by their bounds alone.
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCallback.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class btCollisionAlgorithm;
class btCollisionDispatcher;
class btPersistentManifold;
struct btDispatcherInfo;

namespace engine {

class Collider;

// One pair of colliders on different objects whose bounds meet.
struct PairSlot {
  Collider* a = nullptr;  // the lower serial
  Collider* b = nullptr;
  btCollisionAlgorithm* algorithm = nullptr;  // made at the second measure, then kept
  double travel_a = 0, travel_b = 0;          // the colliders' travel at the last measure
  std::uint32_t shape_a = 0, shape_b = 0;     // and their shapes then
  float distance = 0;                         // signed; only a lower bound unless `near`
  bool measured = false;
  bool near = false;          // the narrowphase found the shapes within reach of a contact
  std::uint32_t pass = 0;     // the last pair pass that looked at it
  Vec3 point{}, normal{};     // where they touched, the normal towards a
};

class ContactPairs final : public btOverlappingPairCallback {
 public:
  // `farthest`: the greatest cutoff any pair is decided at; shapes farther
  // apart than that are never measured.
  ContactPairs(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info, float farthest);
  ~ContactPairs() override;
  ContactPairs(const ContactPairs&) = delete;
  ContactPairs& operator=(const ContactPairs&) = delete;

  // Told by the broadphase's pair cache.
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override;
  void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  // Whether the pair's shapes lie within `cutoff` of each other (a negative
  // cutoff: overlap by more than that); if so, where they touch, the normal
  // pointing towards the pair's `a`.
  bool within(PairSlot& s, float cutoff, Vec3& point, Vec3& normal);

  // Narrowphase runs so far.
  std::uint64_t measures() const { return measures_; }

 private:
  void measure(PairSlot& s);
  void release(PairSlot& s);
  void drop_algorithm(PairSlot& s);
  PairSlot* take();

  btCollisionDispatcher& dispatcher_;
  const btDispatcherInfo& info_;
  const float farthest_;
  // What every measure hands the algorithm as its manifold (below).
  std::unique_ptr<btPersistentManifold> manifold_;
  std::vector<std::unique_ptr<PairSlot[]>> chunks_;
  std::vector<PairSlot*> free_;
  std::uint64_t measures_ = 0;
};

}  // namespace engine
