#include "engine/nav/RouteWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/input/MouseTurn.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHit.h"

namespace engine {

namespace {

// How often the route is planned again from where the player stands, and
// how far off his way he may be pushed before it is planned at once.
constexpr int k_replan_frames = 60;
constexpr float k_off_the_way = 0.75f;
// A corner counts as passed within this distance (horizontally).
constexpr float k_corner_reached = 0.2f;
// Progress smaller than this does not count (sliding along a wall).
constexpr float k_min_progress = 0.05f;
float horizontal(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

RouteWalker::RouteWalker(Engine& engine, SceneObject& player, CharacterMover& mover, NavMesh& mesh)
    : engine_(engine), player_(&player), mover_(&mover), mesh_(mesh) {}

Vec3 RouteWalker::feet() const {
  if (!player_ || !mover_) return {};
  const Vec3 c = mover_->world_center();
  return {c.x, c.y - std::max(mover_->height, 2 * mover_->radius) * 0.5f, c.z};
}

float RouteWalker::view_yaw() const {
  const Vec3 f = player_->rotation() * Vec3{0, 0, 1};
  return std::atan2(f.x, f.z) * k_rad_to_deg;
}

bool RouteWalker::off_the_way(Vec3 at) const {
  if (route_.count < 2) return false;
  // The distance from the segment he walks along, horizontally.
  const Vec3 a = route_.corners[std::max(0, next_ - 1)], b = route_.corners[std::min(next_, route_.count - 1)];
  const float abx = b.x - a.x, abz = b.z - a.z, len2 = abx * abx + abz * abz;
  float t = len2 > 1e-8f ? ((at.x - a.x) * abx + (at.z - a.z) * abz) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = at.x - (a.x + abx * t), dz = at.z - (a.z + abz * t);
  return dx * dx + dz * dz > k_off_the_way * k_off_the_way;
}

Vec3 RouteWalker::next_corner() const {
  if (route_.count == 0) return goal_.point;
  return route_.corners[std::min(next_, route_.count - 1)];
}

bool RouteWalker::replan() {
  frames_since_plan_ = 0;
  next_ = 1;
  const bool planned = planner_.plan(mesh_, feet(), goal_.point, goal_.within, mesh_.settings().agent_height, route_);
  return planned && route_.found;
}

RouteWalker::Status RouteWalker::start(const Goal& goal) {
  goal_ = goal;
  if (!player_ || !mover_) return Status::NoWay;
  turn_.reset(view_yaw());
  if (!replan()) return Status::NoWay;
  best_remaining_ = route_.remaining(feet(), next_);
  last_progress_ = engine_.time().clock;
  return Status::Walking;
}

void RouteWalker::release() {
  Input& in = engine_.input();
  in.set_axis("Vertical", 0);
  in.set_axis("Horizontal", 0);
  if (running_ && in.key(Key::LeftShift)) in.release(Key::LeftShift);
  running_ = false;
}

RouteWalker::Status RouteWalker::steer() {
  if (!player_ || !mover_) {
    release();
    return Status::NoWay;
  }
  Input& in = engine_.input();
  const Vec3 at = feet();
  const bool level = std::fabs(at.y - goal_.point.y) <= mesh_.settings().agent_height + goal_.within;
  if ((horizontal(at, goal_.point) <= goal_.within && level) ||
      (route_.found && horizontal(at, route_.end) <= k_corner_reached && std::fabs(at.y - route_.end.y) < 0.5f)) {
    release();
    return Status::Arrived;
  }
  while (next_ < route_.count - 1 && horizontal(at, route_.corners[next_]) < k_corner_reached) ++next_;
  if ((++frames_since_plan_ >= k_replan_frames || off_the_way(at)) && !replan()) {
    release();
    return Status::NoWay;
  }

  // Progress is the way left to walk getting shorter.
  const float left = route_.remaining(at, next_);
  const double now = engine_.time().clock;
  if (left < best_remaining_ - k_min_progress) {
    best_remaining_ = left;
    last_progress_ = now;
  } else if (now - last_progress_ > stuck_seconds) {
    release();
    return Status::Stuck;
  }

  // Walk towards the next corner: the direction in the body's own frame
  // gives the forward and strafe axes, as a stick would.
  Vec3 to = next_corner() - at;
  to.y = 0;
  const float len = std::sqrt(to.x * to.x + to.z * to.z);
  float forward = 0, strafe = 0;
  if (len > 1e-4f) {
    to = to / len;
    Vec3 f = player_->rotation() * Vec3{0, 0, 1};
    Vec3 r = player_->rotation() * Vec3{1, 0, 0};
    f.y = 0;
    r.y = 0;
    forward = dot(to, f.normalized());
    strafe = dot(to, r.normalized());
    const float m = std::max(std::fabs(forward), std::fabs(strafe));
    if (m > 1e-4f) forward /= m, strafe /= m;
  }
  in.set_axis("Vertical", forward);
  in.set_axis("Horizontal", strafe);
  if (goal_.run && !running_) {
    in.press(Key::LeftShift);
    running_ = true;
  }

  // Turn the view towards the way, with the mouse.
  const float yaw = view_yaw();
  const float want = len > 1e-4f ? std::atan2(to.x, to.z) * k_rad_to_deg : yaw;
  if (const float d = turn_.delta(yaw, want); d != 0) in.add_axis_delta("Mouse X", d);
  return Status::Walking;
}

std::string RouteWalker::blocker(Vec3 toward, float reach) const {
  auto* world = engine_.system<PhysicsWorld>();
  if (!world || !player_ || !mover_) return {};
  const Vec3 at = feet();
  Vec3 dir = toward - at;
  dir.y = 0;
  if (dir.length_squared() < 1e-8f) return {};
  dir = dir.normalized();
  const float r = mover_->radius;
  const float h = std::max(mover_->height, 2 * r);
  const float heights[4] = {0.05f, mover_->step_height + 0.05f, h * 0.5f, h - 0.1f};
  for (float y : heights) {
    // From the capsule's rim, so the player's own colliders are behind.
    const Vec3 from = Vec3{at.x, at.y + y, at.z} + dir * (r * 0.5f);
    RayHit hit;
    if (world->raycast(from, dir, &hit, r * 0.5f + reach, LayerMask::all(), TriggerHits::Ignore) && hit.object &&
        hit.object != player_.get() && !hit.object->is_child_of(*player_))
      return hit.object->path();
  }
  return {};
}

}  // namespace engine
