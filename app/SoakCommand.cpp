// `nightshift soak`: a restless player (the monkey step) from every scene,
// with several seeds, and invariants checked after every frame:
//   - no error logged by the game;
//   - every object's world position finite;
//   - the player (tagged "Player") inside the level's bounds: the box of
//     the scene's objects as loaded, grown by a margin;
//   - each frame within the frame budget (wall time of the headless step);
//   - in runs longer than a minute of game time, no heap growth after the
//     first minute beyond a small allowance.
// Each failure is printed with its scene and seed, and the script that
// reproduces it is written out (`nightshift run FILE`).
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Project.h"
#include "engine/core/Engine.h"
#include "engine/script/ScriptRunner.h"

namespace app {

namespace {

constexpr float k_bounds_margin = 50.0f;             // units beyond the objects as loaded
constexpr double k_heap_allowance = 16.0 * 1024 * 1024;  // bytes of growth tolerated after the first minute

struct Box {
  engine::Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  engine::Vec3 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  bool empty() const { return lo.x > hi.x; }
  void add(engine::Vec3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  bool holds(engine::Vec3 p, float margin) const {
    return p.x >= lo.x - margin && p.y >= lo.y - margin && p.z >= lo.z - margin && p.x <= hi.x + margin &&
           p.y <= hi.y + margin && p.z <= hi.z + margin;
  }
};

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

double heap_in_use() {
  struct mallinfo2 mi = mallinfo2();
  return double(mi.uordblks + mi.hblkhd);
}

std::string script_for(const std::string& scene, int seed, double seconds, const std::optional<std::filesystem::path>& extra) {
  std::ostringstream s;
  s << "# A soak run: random input from \"" << scene << "\".\n"
    << "start: \"" << scene << "\"\nseed: " << seed << "\nstore: fresh\n";
  if (extra) s << "scenes: \"" << std::filesystem::absolute(*extra).string() << "\"\n";
  s << "steps:\n"
    << "  - frames: 1\n  - monkey: {for: " << seconds << ", seed: " << seed << "}\n";
  return s.str();
}

// Watches one run frame by frame; the first broken invariant is kept.
struct Watch {
  double budget_ms;
  double seconds;
  std::string failure;
  std::uint64_t frames = 0;
  Box bounds;
  std::uint64_t scene_loads = 0;
  std::size_t errors = 0;
  double heap_at_minute = -1;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

  void take_bounds(engine::Engine& e) {
    bounds = Box{};
    e.for_each_object([&](engine::SceneObject& o) {
      if (finite(o.position())) bounds.add(o.position());
    });
    scene_loads = e.scene_loads();
  }

  void frame(engine::Engine& e) {
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
    ++frames;
    if (!failure.empty()) return;
    std::ostringstream at;
    at << "frame " << e.time().frame << " (" << e.time().clock << " s, scene \"" << e.scene_name() << "\"): ";
    // A frame that loaded a scene takes the new level's bounds and is not
    // held to the budget (loading is measured by the scene-load bench).
    bool loaded = e.scene_loads() != scene_loads;
    if (loaded) take_bounds(e);
    if (e.log().error_count() > errors) {
      for (auto& l : e.log().lines())
        if (l.rfind("error: ", 0) == 0) failure = at.str() + l;
      if (failure.empty()) failure = at.str() + "an error was logged";
      return;
    }
    // The first frames include loading: the budget holds from the second one.
    if (frames > 2 && !loaded && ms > budget_ms) {
      failure = at.str() + "the frame took " + std::to_string(ms) + " ms (budget " + std::to_string(budget_ms) + " ms)";
      return;
    }
    e.for_each_object([&](engine::SceneObject& o) {
      if (failure.empty() && !finite(o.position())) failure = at.str() + o.path() + " has a position that is not finite";
    });
    if (!failure.empty()) return;
    if (engine::SceneObject* p = e.find_with_tag("Player"); p && !bounds.empty() && !bounds.holds(p->position(), k_bounds_margin)) {
      const engine::Vec3 v = p->position();
      failure = at.str() + "the player " + p->path() + " left the level, at [" + std::to_string(v.x) + ", " +
                std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
      return;
    }
    if (seconds > 60) {
      if (heap_at_minute < 0 && e.time().clock >= 60) heap_at_minute = heap_in_use();
      if (heap_at_minute >= 0 && heap_in_use() - heap_at_minute > k_heap_allowance)
        failure = at.str() + "the heap grew by " + std::to_string(int((heap_in_use() - heap_at_minute) / 1024)) +
                  " KiB since the first minute";
    }
  }
};

}  // namespace

int command_soak(Project& project, const SoakArgs& args) {
  if (args.scenes) project.content().load_scenes(*args.scenes);
  if (report_content_errors(project)) return 2;
  std::vector<std::string> scenes;
  if (!args.scene.empty()) {
    if (!project.content().scene(args.scene)) {
      std::fprintf(stderr, "soak: no scene named \"%s\" (nightshift scenes lists them)\n", args.scene.c_str());
      return 2;
    }
    scenes.push_back(args.scene);
  } else {
    scenes = project.content().scene_names();
  }
  std::uint64_t total_frames = 0;
  int runs = 0, failed = 0;
  for (const auto& scene : scenes) {
    for (int seed = 1; seed <= args.seeds; ++seed) {
      Watch watch{args.frame_budget_ms, args.seconds};
      auto options = runner_options(project, /*quiet=*/true);
      options.after_start = [&watch](engine::Engine& e, engine::ScriptContext&) {
        watch.take_bounds(e);
        watch.errors = e.log().error_count();
        watch.last = std::chrono::steady_clock::now();
      };
      options.on_frame = [&watch](engine::Engine& e) { watch.frame(e); };
      engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), options);
      // The run itself has the extra scenes already; the replay names their folder.
      const std::string script = script_for(scene, seed, args.seconds, std::nullopt);
      engine::ScriptResult r = runner.run_text(script, "soak:" + scene);
      ++runs;
      total_frames += watch.frames;
      std::string why = watch.failure;
      if (why.empty() && r.exit_code != 0) why = r.message;
      if (why.empty()) continue;
      ++failed;
      std::error_code ec;
      std::filesystem::create_directories(args.failures, ec);
      std::string name = scene;
      for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      std::filesystem::path file = args.failures / (name + "-seed" + std::to_string(seed) + ".yaml");
      std::ofstream(file) << script_for(scene, seed, args.seconds, args.scenes);
      std::printf("soak: FAILED %s, seed %d: %s\n  replay: nightshift run %s\n", scene.c_str(), seed, why.c_str(),
                  file.string().c_str());
    }
  }
  std::printf("soak: %d runs over %zu scenes (%d seeds, %.1f s each), %llu frames, %d failed\n", runs, scenes.size(),
              args.seeds, args.seconds, static_cast<unsigned long long>(total_frames), failed);
  return failed ? 1 : 0;
}

}  // namespace app
