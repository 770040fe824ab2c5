// How long each scene of the game takes to load, each with the frame that
// follows it, as the game runs it: the first load of a run (the scene's and
// its templates' files parsed, objects made, references resolved, the
// navigation mesh taken from its bake or built), the first load of a run
// whose content files are parsed already (`nightshift validate` has read
// them, or an earlier visit), the first load of a scene that the scene
// before it read ahead (its file read and parsed as YAML on a worker
// thread while that scene ran; its templates are parsed in the load), and a
// reload of the same scene (a level restart). The first load is measured
// twice: parsing the files (the baseline) and reading the scene's parsed
// bake (scenes/NAME.parsed, what the game does), with and without a read
// ahead. Arguments name the scenes to measure (all when none).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameModules.h"
#include "app/Project.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/runtime/EngineModules.h"
#include "services/platform/PlatformHub.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Run {
  engine::Registry registry;
  engine::Content content{registry};
  std::unique_ptr<engine::Engine> engine;
  explicit Run(bool parsed = false, bool cached = false) {
    engine::register_engine_components(registry);
    app::register_game_modules(registry);
    content.use_scene_cache(cached);
    const std::filesystem::path dir = NIGHTSHIFT_BENCH_CONTENT_DIR;
    content.set_bake_folder(app::bakes_of(dir));
    content.load_folder(dir);
    if (parsed) content.parse_all();
    engine = std::make_unique<engine::Engine>(registry, &content);
    engine::install_engine_systems(*engine);
    services::PlatformHubOptions o;
    o.temporary_data_folder = true;
    engine->add_system(std::make_unique<services::PlatformHub>(*engine, o));
  }
  double load(const std::string& scene) {
    auto t = Clock::now();
    engine->load_scene_now(scene);
    engine->step(1 / 60.0f);
    return ms_since(t);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> only(argv + 1, argv + argc);
  Run names;
  std::vector<std::string> scenes = names.content.scene_names();
  std::sort(scenes.begin(), scenes.end());
  std::printf("%-28s %10s %10s %7s %10s %10s %10s %10s\n", "scene", "first ms", "from bake", "ratio", "read ahead",
              "ahead+bake", "parsed ms", "reload ms");
  double worst = 0, worst_baked = 0, worst_ahead = 0;
  bool all_baked = true;
  for (const std::string& s : scenes) {
    if (!only.empty() && std::find(only.begin(), only.end(), s) == only.end()) continue;
    // The best of a few fresh runs, so that one slow start of the machine does not count.
    double first = 1e9, baked = 1e9, ahead = 1e9, ahead_baked = 1e9, parsed = 1e9, reload = 1e9;
    bool from_bake = true;
    for (int i = 0; i < 5; ++i) {
      Run r;
      first = std::min(first, r.load(s));
      for (int k = 0; k < 5; ++k) reload = std::min(reload, r.load(s));
      Run b(false, true);
      baked = std::min(baked, b.load(s));
      from_bake = from_bake && b.content.scenes_from_cache() == 1;
      Run p(true);
      parsed = std::min(parsed, p.load(s));
      for (bool cached : {false, true}) {
        Run a(false, cached);
        a.content.read_ahead({s});
        std::this_thread::sleep_for(std::chrono::milliseconds(250));  // the scene before it, on screen
        (cached ? ahead_baked : ahead) = std::min(cached ? ahead_baked : ahead, a.load(s));
      }
    }
    worst = std::max(worst, first);
    worst_baked = std::max(worst_baked, baked);
    worst_ahead = std::max(worst_ahead, ahead);
    all_baked = all_baked && from_bake;
    std::printf("%-28s %10.2f %10.2f %7.2f %10.2f %10.2f %10.2f %10.2f%s\n", ("\"" + s + "\"").c_str(), first, baked,
                baked / first, ahead, ahead_baked, parsed, reload, from_bake ? "" : "  (no current bake: parsed)");
  }
  std::printf("slowest first load: %.2f ms parsing its files, %.2f ms from its bake; read ahead: %.2f ms\n", worst,
              worst_baked, worst_ahead);
  if (!all_baked) std::printf("some scenes have no current parsed bake: run nightshift bake\n");
  return 0;
}
