#pragma once
// Walks the player along a route by the input a player gives: the forward
// and strafe axes, the run key, and the view turned by mouse deltas, one
// frame at a time, as a person steering with keyboard and mouse would. The
// physics decides where he goes; the walker only looks where he stands and
// steers again. It plans over the player's own mesh (PlayerNav.h), again as
// he goes, with fixed buffers: a frame of walking allocates nothing.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/MouseTurn.h"
#include "engine/nav/PlayerNav.h"

namespace engine {

class Engine;
class SceneObject;
class CharacterMover;
class NavMesh;

class RouteWalker {
 public:
  enum class Status { Walking, Arrived, NoWay, Stuck };

  struct Goal {
    Vec3 point{};
    float within = 0.5f;  // metres, horizontally
    bool run = false;
  };

  RouteWalker(Engine& engine, SceneObject& player, CharacterMover& mover, NavMesh& mesh);

  // Plans the first route; NoWay when the player's ground does not join the goal.
  Status start(const Goal& goal);
  // Looks where the player stands and writes the input of the next frame:
  // Arrived (input released), Stuck (no progress for stuck_seconds), or Walking.
  Status steer();
  // Lets go of every input the walker holds.
  void release();

  Vec3 feet() const;
  const Route& route() const { return route_; }
  // Seconds of game time without progress before the walk is stuck.
  float stuck_seconds = 2.0f;
  // The solid collider in the way from the player's feet towards `toward`
  // within `reach` metres of his capsule (its object's path), or "".
  std::string blocker(Vec3 toward, float reach) const;
  // The point the walker steers to now.
  Vec3 next_corner() const;

 private:
  bool replan();
  // Pushed off the segment of the route he walks along.
  bool off_the_way(Vec3 at) const;
  float view_yaw() const;

  Engine& engine_;
  Ref<SceneObject> player_;
  Ref<CharacterMover> mover_;
  NavMesh& mesh_;
  RoutePlanner planner_;
  Route route_;
  Goal goal_;
  int next_ = 1;
  int frames_since_plan_ = 0;
  float best_remaining_ = 1e30f;
  double last_progress_ = 0;
  // Turning the view with "Mouse X".
  MouseTurn turn_;
  bool running_ = false;
};

}  // namespace engine
