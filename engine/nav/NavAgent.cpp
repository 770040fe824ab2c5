/*
 * Moves an object along the navigation mesh by keeping a Detour path corridor between the agent's
 * feet and its destination. set_destination plans or adjusts the corridor; update steers towards
 * its next corner, limits speed and acceleration, and writes the object's transform through
 * place_object. feet_ is the agent's position on the mesh, and the corridor, has_path_ and
 * remaining_ must change together with it. The agent attaches to the mesh lazily, in update or
 * set_destination, and update attaches it again once the mesh's generation has changed.
 */
#include "engine/nav/NavAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int k_max_corners = 8;
constexpr float k_arrive = 0.01f;
float horizontal_distance(Vec3 a, Vec3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }
std::string where(Vec3 p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buf;
}
}  // namespace

NavAgent::NavAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
  corridor_->init(NavigationSystem::k_max_path);
}
NavAgent::~NavAgent() {
  if (system_) system_->remove(*this);
}

void NavAgent::describe(Describe<NavAgent>& d) {
  d.scene_key("nav_agent")
      .NS_FIELD(speed)
      .NS_FIELD(acceleration)
      .NS_FIELD(angular_speed)
      .NS_FIELD(stopping_distance)
      .NS_FIELD(base_offset)
      .NS_FIELD(auto_braking)
      .state("destination", &NavAgent::destination_)
      .state("remaining", &NavAgent::remaining_)
      .state("stopped", &NavAgent::stopped_)
      .state("has_path", &NavAgent::has_path_)
      .NS_OP(stop)
      .NS_OP(resume)
      .NS_OP(reset_path);
}

void NavAgent::on_enable() {
  system_ = engine().system<NavigationSystem>();
  if (system_) system_->add(*this);
}

void NavAgent::on_disable() {
  if (system_) system_->remove(*this);
  // Makes the next update attach afresh from wherever the object then stands.
  on_mesh_ = false;
  velocity_ = {};
}

void NavAgent::on_destroy() {
  if (system_) system_->remove(*this);
  // Cleared so the destructor does not call remove a second time.
  system_ = nullptr;
}

// Snaps the agent to the mesh at its object's feet and drops the path, since the corridor restarts
// at one polygon. A failure is logged once; reported_ silences the later retries.
bool NavAgent::attach(NavigationSystem& nav) {
  NavMesh* mesh = nav.mesh();
  Vec3 feet = object().position() - Vec3{0, base_offset, 0};
  Vec3 at;
  unsigned int ref = 0;
  if (!mesh) {
    if (!reported_)
      engine().log().warning("nav_agent on " + object().path() + ": the scene has no navigation mesh (" +
                             nav.last_error() + "); it stands still");
    reported_ = true;
    return false;
  }
  if (!nearest(*mesh, nav.generation(), feet, std::max(2.0f, mesh->settings().agent_radius * 4), at, ref)) {
    if (!reported_)
      engine().log().warning("nav_agent on " + object().path() + ": no navigation mesh within reach of " +
                             where(feet) + "; it stands still");
    reported_ = true;
    return false;
  }
  corridor_->reset(ref, &at.x);
  feet_ = at;
  on_mesh_ = true;
  has_path_ = false;
  mesh_generation_ = nav.generation();
  place_object(feet_);
  return true;
}

// Answers from two remembered questions when point, reach and generation match exactly, failures
// included; otherwise asks the mesh and overwrites the older entry. Two slots let the feet and the
// destination be asked in turn without evicting each other. When this returns false, `at` holds no
// answer.
bool NavAgent::nearest(NavMesh& mesh, std::uint64_t generation, Vec3 p, float reach, Vec3& at, unsigned int& ref) {
  for (const Nearest& n : nearest_)
    if (n.generation == generation && n.reach == reach && n.p.x == p.x && n.p.y == p.y && n.p.z == p.z) {
      at = n.at;
      ref = n.ref;
      return n.found;
    }
  Nearest& n = nearest_[nearest_next_];
  nearest_next_ = (nearest_next_ + 1) % 2;
  n.found = mesh.nearest(p, reach, n.at, &n.ref);
  if (!n.found) n.ref = 0;
  n.generation = generation;
  n.p = p;
  n.reach = reach;
  at = n.at;
  ref = n.ref;
  return n.found;
}

// Only the object gets the corrected height; feet_ stays on the mesh, where the corridor needs it.
void NavAgent::place_object(Vec3 feet) {
  // The mesh lies up to a cell height above the ground it was built from;
  // the feet go onto the solid surface just below when there is one.
  if (auto* world = engine().system<PhysicsWorld>()) {
    RayHit hit;
    if (world->raycast(feet + Vec3{0, 0.5f, 0}, {0, -1, 0}, &hit, 1.0f, world->settings().ray_layers,
                       TriggerHits::Ignore))
      feet.y = hit.point.y;
  }
  object().set_position(feet + Vec3{0, base_offset, 0});
  // Recorded last, so that update takes a different version for a move by someone else and not for
  // its own write.
  written_version_ = object().transform_version();
}

// The target is kept and a stop is ended even when planning fails.
bool NavAgent::set_destination(Vec3 target) {
  destination_ = target;
  stopped_ = false;
  if (!system_ || (!on_mesh_ && !attach(*system_))) return false;
  NavMesh& mesh = *system_->mesh();
  Vec3 end;
  unsigned int end_ref = 0;
  if (!nearest(mesh, system_->generation(), target, 4.0f, end, end_ref)) {
    has_path_ = false;
    remaining_ = 0;
    return false;
  }
  dtNavMeshQuery& q = mesh.query();
  // A destination that moved a little (a chased player) slides the end of
  // the present path instead of planning anew. The slide follows the surface
  // the path ends on, so it counts only when it lands on the destination's
  // own polygon: a point over a loft is not the floor beneath it.
  if (has_path_ && corridor_->moveTargetPosition(&end.x, &q, &mesh.filter())) {
    const float* t = corridor_->getTarget();
    if (corridor_->getLastPoly() == end_ref && horizontal_distance(Vec3{t[0], t[1], t[2]}, end) < 0.05f) {
      update_remaining(*system_);
      return true;
    }
  }
  // A rejected slide may have changed the corridor's end; setCorridor below replaces it, or the
  // failure branch clears has_path_. The buffer belongs to the system, and the corridor copies the
  // path out of it.
  unsigned int* path = system_->path_buffer();
  int n = 0;
  dtStatus st = q.findPath(corridor_->getFirstPoly(), end_ref, &feet_.x, &end.x, &mesh.filter(), path, &n,
                           NavigationSystem::k_max_path);
  if (dtStatusFailed(st) || n == 0) {
    has_path_ = false;
    remaining_ = 0;
    return false;
  }
  // The search stopped short of the target's polygon, so the end becomes the point of the last
  // reached polygon closest to the target.
  if (path[n - 1] != end_ref) q.closestPointOnPoly(path[n - 1], &target.x, &end.x, nullptr);  // partial path
  corridor_->setCorridor(&end.x, path, n);
  has_path_ = true;
  update_remaining(*system_);
  return true;
}

void NavAgent::stop() {
  stopped_ = true;
  velocity_ = {};
}

void NavAgent::reset_path() {
  has_path_ = false;
  remaining_ = 0;
  velocity_ = {};
  // Shrinks the corridor to the polygon under the feet, which the next plan starts from.
  if (on_mesh_) corridor_->reset(corridor_->getFirstPoly(), &feet_.x);
}

bool NavAgent::warp(Vec3 p) {
  if (!system_ || !system_->mesh()) return false;
  Vec3 at;
  unsigned int ref = 0;
  if (!nearest(*system_->mesh(), system_->generation(), p, 2.0f, at, ref)) return false;
  corridor_->reset(ref, &at.x);
  feet_ = at;
  on_mesh_ = true;
  has_path_ = false;
  remaining_ = 0;
  velocity_ = {};
  mesh_generation_ = system_->generation();
  place_object(at);
  return true;
}

// Sums straight lines from the feet through the corridor's corners: legs of 3 and 4 units give 7.
void NavAgent::update_remaining(NavigationSystem& nav) {
  if (!has_path_ || !nav.mesh()) {
    remaining_ = 0;
    return;
  }
  NavMesh& mesh = *nav.mesh();
  float corners[k_max_corners * 3];
  unsigned char flags[k_max_corners];
  dtPolyRef polys[k_max_corners];
  int n = corridor_->findCorners(corners, flags, polys, k_max_corners, &mesh.query(), &mesh.filter());
  float d = 0;
  Vec3 prev = feet_;
  for (int i = 0; i < n; ++i) {
    Vec3 c{corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
    d += distance(prev, c);
    prev = c;
  }
  // A full corner array without the end flag means the path goes on; the rest is taken as one
  // straight line, so the sum can be too short.
  if (n == k_max_corners && !(flags[n - 1] & DT_STRAIGHTPATH_END)) {
    const float* t = corridor_->getTarget();
    d += distance(prev, Vec3{t[0], t[1], t[2]});
  }
  remaining_ = d;
}

void NavAgent::update(NavigationSystem& nav, float dt) {
  if (!active_and_enabled()) return;
  // Polygon references belong to one generation of the mesh, so attach must fetch new ones.
  if (on_mesh_ && mesh_generation_ != nav.generation()) on_mesh_ = false;
  if (!on_mesh_ && !attach(nav)) return;
  SceneObject& o = object();
  if (o.transform_version() != written_version_) {
    // Placed by someone else: the agent goes where its object now stands.
    bool had = has_path_;
    Vec3 dest = destination_;
    // warp clears has_path_, hence the copy taken before it. A stopped agent is not planned anew,
    // because set_destination would end its stop.
    warp(o.position() - Vec3{0, base_offset, 0});
    if (had && !stopped_) set_destination(dest);
  }
  if (!has_path_ || stopped_ || dt <= 0) {
    // A zero dt with a live path keeps the velocity, so an empty frame does not cost the agent its
    // speed.
    if (!has_path_ || stopped_) velocity_ = {};
    return;
  }
  NavMesh& mesh = *nav.mesh();
  float corners[k_max_corners * 3];
  unsigned char flags[k_max_corners];
  dtPolyRef polys[k_max_corners];
  int n = corridor_->findCorners(corners, flags, polys, k_max_corners, &mesh.query(), &mesh.filter());
  if (n == 0) {
    velocity_ = {};
    remaining_ = 0;
    return;
  }
  Vec3 corner{corners[0], corners[1], corners[2]};
  bool final_corner = (flags[0] & DT_STRAIGHTPATH_END) != 0;
  float left = remaining_ - stopping_distance;
  Vec3 to = corner - feet_;
  to.y = 0;
  float dist = to.length();
  Vec3 desired{};
  if (left > k_arrive && dist > 1e-5f) {
    float target_speed = speed;
    // The speed from which braking still ends within `left`: at acceleration 8, 0.25 units left
    // allow sqrt(4) = 2, and 1 unit allows 4, cut to a top speed of 3.5.
    if (auto_braking && acceleration > 0) target_speed = std::min(speed, std::sqrt(2 * acceleration * left));
    desired = to / dist * target_speed;
  }
  Vec3 dv = desired - velocity_;
  // Without a positive acceleration the limit is lifted, and the velocity jumps to the wanted one.
  float max_dv = acceleration > 0 ? acceleration * dt : 1e30f;
  if (dv.length() > max_dv) dv = dv.normalized() * max_dv;
  velocity_ += dv;
  Vec3 step = velocity_ * dt;
  float step_len = step.length();
  // Ends the last step at the stopping distance: with 0.05 left, a step of 0.1 is halved.
  if (final_corner && step_len > std::max(0.0f, left)) step = step * (std::max(0.0f, left) / step_len);
  Vec3 next = feet_ + step;
  // The corridor keeps the move on the mesh surface and may stop it at an edge, so the feet are
  // read back from it.
  corridor_->movePosition(&next.x, &mesh.query(), &mesh.filter());
  const float* p = corridor_->getPos();
  feet_ = {p[0], p[1], p[2]};
  // Turn towards the walking direction at the turning rate.
  Vec3 flat{velocity_.x, 0, velocity_.z};
  if (flat.length() > 0.01f && angular_speed > 0) {
    float want = std::atan2(flat.x, flat.z) * k_rad_to_deg;
    float have = o.euler_angles().y;
    // Takes the shorter way round: want -170 and have 170 give 200 - 180 = 20, not -340.
    float diff = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
    float turn = clamp(diff, -angular_speed * dt, angular_speed * dt);
    Vec3 e = o.euler_angles();
    o.set_euler_angles({e.x, have + turn, e.z});
  }
  // Comes after the turn, so the recorded version covers both writes.
  place_object(feet_);
  update_remaining(nav);
  if (final_corner && remaining_ - stopping_distance <= k_arrive) velocity_ = {};
}

}  // namespace engine
