#pragma once
// A navigation agent: walks its object over the scene's navigation mesh to
// a destination, with a top speed, an acceleration, a turning rate and a
// stopping distance. It writes its object's position (the feet, on the
// mesh, raised by base_offset) and turns the object towards where it walks.
// Moving the object by other means places the agent there (a warp).
//
// set_destination also ends a stop, so an agent halted with stop(),
// reset_path(), warp(p) and set_destination(p) stands at p and walks again
// when given a new destination.
//
// An agent that finds no navigation mesh within reach writes one line to
// the log and stands still.
//
// Scene form:  - nav_agent: {speed: 3.5, acceleration: 8, angular_speed: 120, stopping_distance: 0}
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class dtPathCorridor;

namespace engine {

template <class T>
class Describe;
class NavigationSystem;
class NavMesh;

class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;
  static void describe(Describe<NavAgent>& d);

  float speed = 3.5f;
  float acceleration = 8.0f;
  float angular_speed = 120.0f;  // degrees per second
  float stopping_distance = 0.0f;
  float base_offset = 0.0f;
  bool auto_braking = true;

  // Plans a path to the nearest reachable point of `target`; false when the
  // agent or the target is off the mesh.
  bool set_destination(Vec3 target);
  // The point last asked for (the path ends at the nearest reachable point).
  Vec3 destination() const { return destination_; }
  // Distance left along the path (0 without a path).
  float remaining_distance() const { return remaining_; }
  bool has_path() const { return has_path_; }
  void stop();
  void resume() { stopped_ = false; }
  bool stopped() const { return stopped_; }
  void reset_path();
  // Places the agent (and its object) at the nearest mesh point to `p`.
  bool warp(Vec3 p);
  Vec3 velocity() const { return velocity_; }
  bool on_mesh() const { return on_mesh_; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class NavigationSystem;
  void update(NavigationSystem& nav, float dt);
  bool attach(NavigationSystem& nav);
  void update_remaining(NavigationSystem& nav);
  void place_object(Vec3 feet);
  // The mesh's nearest point to `p` within `reach`, remembered for the last
  // two questions of the present mesh: an agent held in place asks the same
  // ones frame after frame.
  bool nearest(NavMesh& mesh, std::uint64_t generation, Vec3 p, float reach, Vec3& at, unsigned int& ref);

  NavigationSystem* system_ = nullptr;
  std::unique_ptr<dtPathCorridor> corridor_;
  Vec3 destination_{};
  Vec3 velocity_{};
  Vec3 feet_{};
  float remaining_ = 0;
  bool has_path_ = false;
  bool stopped_ = false;
  bool on_mesh_ = false;
  bool reported_ = false;
  std::uint64_t mesh_generation_ = 0;
  std::uint64_t written_version_ = ~0ull;
  struct Nearest {
    std::uint64_t generation = 0;  // 0: empty (the system's generations start at 1)
    Vec3 p{};
    float reach = 0;
    Vec3 at{};
    unsigned int ref = 0;
    bool found = false;
  };
  Nearest nearest_[2];
  unsigned int nearest_next_ = 0;
};

}  // namespace engine
