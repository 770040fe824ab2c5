#pragma once
// The player's own navigation: a mesh for the player's capsule (its radius,
// height, step and slope limit), kept beside the agents' mesh, and routes
// planned over it with Detour. A walk by the player's input (the script
// step walk_to) and the reach check (nightshift reach) plan over it.
//
// The mesh is built from every static solid collider, the agents' marks
// (navmesh: false keeps agents off a place, not the player) included, with
// the colliders that open left out: a collider on an object that carries a
// behaviour or an animator (a door, a grate, a breakable wall, a crate), or
// whose parent or grandparent does (a door's leaf under its hinge), is
// counted open. Whether such a way is open in play is for the physics to
// decide while the player walks.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class Engine;
class SceneObject;
class CharacterMover;

// The player: the root of the first object tagged "Player" with a character
// mover on it or above it (active only, unless `inactive_too`); null when
// there is none.
SceneObject* find_player(Engine& engine, CharacterMover** mover = nullptr, bool inactive_too = false);

// The mesh settings for a mover's capsule.
NavSettings player_nav_settings(const CharacterMover& mover);
// The mesh settings for a mover's capsule crouched to its crouch_height
// (no lower than its width); false, with `out` untouched, when the mover
// never crouches.
bool crouched_nav_settings(const CharacterMover& mover, NavSettings& out);

// Whether colliders on this object count as open for the player's mesh.
bool counts_open(const SceneObject& o);

// The walkable geometry of the player's mesh in the scene now.
NavGeometry collect_player_geometry(Engine& engine);

// A route over the player's mesh: its corners from the start to its end.
struct Route {
  static constexpr int k_max_corners = 256;
  Vec3 corners[k_max_corners];
  int count = 0;
  Vec3 end{};          // the walkable point nearest the goal that the start joins
  bool found = false;  // that point is within reach of the goal
  // Length of the way from `from` through the corners after `next`.
  float remaining(Vec3 from, int next) const;
};

// Plans routes with fixed buffers: planning allocates nothing.
class RoutePlanner {
 public:
  // Plans from `from` (the player's feet) to the walkable point nearest
  // `goal` that `from` joins; found when that point lies within `within`
  // of the goal (horizontally, and within `rise` vertically). False, with
  // out.count 0, when `from` is on no walkable ground.
  bool plan(NavMesh& mesh, Vec3 from, Vec3 goal, float within, float rise, Route& out);

 private:
  static constexpr int k_max_polys = 4096;
  unsigned int polys_[k_max_polys];
  unsigned int straight_polys_[Route::k_max_corners];
  unsigned char flags_[Route::k_max_corners];
};

}  // namespace engine
