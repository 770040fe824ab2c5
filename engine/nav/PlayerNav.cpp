#include "engine/nav/PlayerNav.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

SceneObject* find_player(Engine& engine, CharacterMover** mover, bool inactive_too) {
  SceneObject* found = nullptr;
  CharacterMover* m = nullptr;
  engine.for_each_object([&](SceneObject& o) {
    if (found || o.tag() != "Player" || (!inactive_too && !o.active_in_hierarchy())) return;
    if (CharacterMover* cm = o.get_in_parent<CharacterMover>()) {
      found = &cm->object();
      m = cm;
    }
  });
  if (mover) *mover = m;
  return found;
}

NavSettings player_nav_settings(const CharacterMover& mover) {
  NavSettings s;
  s.agent_radius = std::max(0.05f, mover.radius);
  s.agent_height = std::max(mover.height, 2 * s.agent_radius);
  s.agent_climb = std::max(0.0f, mover.step_height);
  s.agent_slope = std::clamp(mover.slope_limit, 0.0f, 89.0f);
  // Finer than the agents' mesh: a doorway the capsule just fits through
  // and a stair's treads must come out as they are (Recast takes a tread
  // of one or two cells, seen between the risers below and above it, for
  // a slope too steep to walk).
  s.cell_size = std::max(0.05f, s.agent_radius * 0.25f);
  s.cell_height = 0.05f;
  // Tiles as wide as the agents' (the finer cells would make four times as
  // many), and a search with nodes for a route across the largest level.
  s.tile_size = 128;
  s.query_nodes = 32768;
  return s;
}

bool crouched_nav_settings(const CharacterMover& mover, NavSettings& out) {
  if (mover.crouch_height <= 0) return false;
  out = player_nav_settings(mover);
  out.agent_height = std::max(mover.crouch_height, 2 * out.agent_radius);
  return true;
}

bool counts_open(const SceneObject& o) {
  // A door's leaf is often a child of its hinge, under the object that
  // carries the door's behaviour: two levels up are looked at.
  const SceneObject* at = &o;
  for (int level = 0; at && level < 3; ++level, at = at->parent()) {
    if (at->get<Animator>()) return true;
    for (auto& c : at->components())
      if (!c->destroyed() && dynamic_cast<const Behaviour*>(c.get())) return true;
  }
  return false;
}

NavGeometry collect_player_geometry(Engine& engine) {
  NavGeometry g;
  auto* world = engine.system<PhysicsWorld>();
  if (!world) return g;
  for (const Collider* c : world->colliders()) {
    if (c->trigger || !c->active_and_enabled()) continue;
    const SceneObject& o = c->object();
    if (o.get_in_parent<RigidBody>() || o.get_in_parent<CharacterMover>() || o.get_in_parent<NavAgent>()) continue;
    if (counts_open(o)) continue;
    Vec3 lo, hi;
    if (c->shape == ColliderShape::Box) {
      Vec3 s = o.lossy_scale();
      g.add_box(c->world_center(), o.rotation(),
                {std::fabs(c->size.x * s.x) * 0.5f, std::fabs(c->size.y * s.y) * 0.5f, std::fabs(c->size.z * s.z) * 0.5f});
      continue;
    }
    // Spheres and capsules as the boxes that bound them.
    c->world_bounds(lo, hi);
    g.add_box((lo + hi) * 0.5f, Quat{}, (hi - lo) * 0.5f);
  }
  return g;
}

float Route::remaining(Vec3 from, int next) const {
  float len = 0;
  Vec3 at = from;
  for (int i = std::max(0, next); i < count; ++i) {
    len += distance(at, corners[i]);
    at = corners[i];
  }
  return len;
}

bool RoutePlanner::plan(NavMesh& mesh, Vec3 from, Vec3 goal, float within, float rise, Route& out) {
  out.count = 0;
  out.found = false;
  dtNavMeshQuery& q = mesh.query();
  const dtQueryFilter& filter = mesh.filter();
  const NavSettings& s = mesh.settings();
  const float start_ext[3] = {s.agent_radius * 2, s.agent_height, s.agent_radius * 2};
  dtPolyRef start_ref = 0, end_ref = 0;
  float start_pt[3], end_pt[3];
  if (dtStatusFailed(q.findNearestPoly(&from.x, start_ext, &filter, &start_ref, start_pt)) || !start_ref) return false;
  const float reach = std::max(within, s.agent_radius) + s.agent_radius;
  const float end_ext[3] = {reach, rise + s.agent_height, reach};
  if (dtStatusFailed(q.findNearestPoly(&goal.x, end_ext, &filter, &end_ref, end_pt)) || !end_ref) {
    // Nothing walkable near the goal: the route goes as near as it can.
    const float far_ext[3] = {50, 50, 50};
    if (dtStatusFailed(q.findNearestPoly(&goal.x, far_ext, &filter, &end_ref, end_pt)) || !end_ref) return false;
  }
  int n = 0;
  if (dtStatusFailed(q.findPath(start_ref, end_ref, start_pt, end_pt, &filter, polys_, &n, k_max_polys)) || n == 0)
    return false;
  Vec3 end{end_pt[0], end_pt[1], end_pt[2]};
  if (polys_[n - 1] != end_ref) {
    // No way to the goal: the way ends at the point nearest the goal of all
    // the ground the start joins.
    int m = 0;
    q.findPolysAroundCircle(start_ref, start_pt, 1e5f, &filter, polys_, nullptr, nullptr, &m, k_max_polys);
    float best = 1e30f;
    dtPolyRef best_ref = start_ref;
    for (int i = 0; i < m; ++i) {
      Vec3 p;
      if (dtStatusFailed(q.closestPointOnPoly(polys_[i], &goal.x, &p.x, nullptr))) continue;
      const float dx = p.x - goal.x, dy = p.y - goal.y, dz = p.z - goal.z;
      const float d = dx * dx + dz * dz + 4 * dy * dy;
      if (d < best) best = d, best_ref = polys_[i], end = p;
    }
    n = 0;
    if (dtStatusFailed(q.findPath(start_ref, best_ref, start_pt, &end.x, &filter, polys_, &n, k_max_polys)) || n == 0)
      return false;
  }
  int corners = 0;
  q.findStraightPath(start_pt, &end.x, polys_, n, &out.corners[0].x, flags_, straight_polys_, &corners,
                     Route::k_max_corners);
  static_assert(sizeof(Vec3) == 3 * sizeof(float), "corners are written as packed floats");
  out.count = corners;
  out.end = end;
  const float dx = end.x - goal.x, dz = end.z - goal.z;
  out.found = std::sqrt(dx * dx + dz * dz) <= within + 1e-3f && std::fabs(end.y - goal.y) <= rise;
  return true;
}

}  // namespace engine
