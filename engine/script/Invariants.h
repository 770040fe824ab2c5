#pragma once
// The `invariants:` setting of a session script: what must hold after every
// frame of the run, whatever the input. `nightshift soak` runs its monkey
// with them, and the script it writes for a failed run carries the same
// setting, so the replay fails at the frame where the soak did.
//
//   invariants:
//     no_errors: true          # no line logged as an error
//     finite_positions: true   # every object's world position is finite
//     player_within: 50        # the object tagged "Player" stays within the level: the box
//                              # of the scene's objects as loaded (their shapes and colliders
//                              # included), grown by 50 units; taken again at each scene load
//     frame_budget_ms: 50      # no frame takes longer, in wall time (from the third frame
//                              # on; a frame that loads a scene is not held to it)
//     heap_growth_mib: 16      # the heap in use grows by no more than this after the
//                              # first minute of game time
//
// Each key may be left out. The first invariant broken fails the run (exit 1)
// at its frame, naming the frame, the game time, the scene and what broke.
#include <yaml-cpp/yaml.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class ScriptCommands;
class ScriptContext;

class Invariants {
 public:
  struct Limits {
    bool no_errors = false;
    bool finite_positions = false;
    std::optional<float> player_within;     // units beyond the level's box
    std::optional<double> frame_budget_ms;  // wall time of one frame
    std::optional<double> heap_growth_mib;  // after the first minute of game time
  };
  // Reads the setting; an unknown key or a value out of range is a script
  // error at its line.
  static Limits read(ScriptContext& ctx, const YAML::Node& v);

  // Starts watching a run whose start scene is about to load.
  Invariants(const Limits& limits, Engine& engine);
  // After a frame: nullopt while every invariant holds, or what broke.
  std::optional<std::string> check(Engine& engine);

 private:
  struct Box {
    Vec3 lo{1, 1, 1}, hi{-1, -1, -1};
    bool empty() const { return lo.x > hi.x; }
    void add(Vec3 p, float radius);
    bool holds(Vec3 p, float margin) const;
  };
  void take_bounds(Engine& engine);

  Limits limits_;
  std::size_t errors_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t scene_loads_ = 0;
  Box bounds_;
  double heap_at_minute_ = -1;
  std::chrono::steady_clock::time_point last_;
};

// Registers the `invariants:` setting (a played script may use it: it only checks).
void add_invariants_setting(ScriptCommands& commands);

}  // namespace engine
