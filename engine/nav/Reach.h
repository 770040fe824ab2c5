#pragma once
// Whether a player can walk to every place a scene waits for him: from the
// player's spawn, over his own mesh (PlayerNav.h, closed doors counted
// open), to each object whose behaviour reads the player's presence:
//   - a trigger volume whose behaviour handles a collider entering or
//     leaving it (use volumes, presence volumes, scene-load volumes): the
//     player's capsule must be able to stand in it;
//   - an object whose behaviour handles a pointer press on its collider
//     (pickups, doors, keypads, hiding places): the player must be able to
//     stand within reach of it.
// What he cannot reach standing is checked again for his capsule crouched,
// when his mover gives a crouch_height (a duct he crawls into).
// Things that move (agents, movers, rigid bodies) and the player's own rig
// are left out. A scene marks an object that need not be reached, with the
// reason, as `unreachable_ok: "why"`.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;

struct ReachTarget {
  std::string path;   // the object's path
  std::string what;   // "volume of DoorTrigger", "tap on Crowbar", ...
  std::string unreachable_ok;  // the scene's reason, if it marked the object
  int line = 0;       // where the scene file places it (0: made at run time)
  bool reachable = false;
  bool crouched = false;  // reachable only by the player crouched (his mover's crouch_height)
};

struct ReachReport {
  std::string scene, file;
  std::string player;  // the player rig's path; empty when the scene has none
  Vec3 spawn{};        // the player's feet
  std::string error;   // why nothing could be checked (no ground, ...)
  std::vector<ReachTarget> targets;
};

// How far from an object's collider a player stands to tap it (metres,
// horizontally).
constexpr float k_tap_reach = 2.5f;

// Checks the scene that `engine` has loaded.
ReachReport check_reach(Engine& engine);

}  // namespace engine
