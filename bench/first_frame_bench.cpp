// The first frame of every scene of the game, as the game runs it: a fresh
// run (engine and game systems, platform services, the scene read from its
// parsed bake), the scene loaded, then its first frame timed: the first
// physics step with every collider new, every behaviour's on_first_frame
// (the chapter game's HUD sends its connectivity probe here), the first
// on_frame. Each figure is the median of fresh runs (9 unless
// --runs N), in milliseconds, beside the load that comes before it and a
// steady frame of the same run (the 30th), its own baseline.
//
// The probe goes to a port of 127.0.0.1 that nobody listens on: it is
// refused at once, so nothing leaves the machine, and the web client opens
// its library as for any request that goes out.
//
//   first_frame_bench [--runs N] [SCENE ...]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameModules.h"
#include "app/Project.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/runtime/EngineModules.h"
#include "tests/platform/LoopbackServer.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Figures {
  double load = 0, first = 0, steady = 0;
};

Figures one_run(const std::string& scene, const app::SettingOverrides& overrides) {
  engine::Registry registry;
  engine::register_engine_components(registry);
  app::register_game_modules(registry);
  engine::Content content(registry);
  content.use_scene_cache(true);
  // The build's bakes, as the game reads them: parsed scenes and meshes.
  const std::filesystem::path dir = NIGHTSHIFT_CONTENT_DIR;
  content.set_bake_folder(app::bakes_of(dir));
  content.load_folder(dir);
  auto run = std::make_unique<engine::Engine>(registry, &content);
  engine::install_engine_systems(*run);
  app::install_game_modules(*run, nullptr, overrides);
  Figures f;
  auto t = Clock::now();
  run->load_scene_now(scene);
  f.load = ms_since(t);
  t = Clock::now();
  run->step(1 / 60.0f);
  f.first = ms_since(t);
  for (int i = 0; i < 28; ++i) run->step(1 / 60.0f);
  t = Clock::now();
  run->step(1 / 60.0f);
  f.steady = ms_since(t);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 9;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else only.push_back(a);
  }
  char folder[] = "/tmp/nightshift-first-frame-XXXXXX";
  if (!::mkdtemp(folder)) {
    std::fprintf(stderr, "cannot make a scratch data folder\n");
    return 1;
  }
  const app::SettingOverrides overrides = {
      {"data.folder", folder},
      {"probe.url", "http://127.0.0.1:" + std::to_string(tests::free_port_nobody_listens_on()) + "/"},
  };

  std::vector<std::string> scenes;
  {
    engine::Registry registry;
    engine::register_engine_components(registry);
    app::register_game_modules(registry);
    engine::Content content(registry);
    content.load_folder(NIGHTSHIFT_CONTENT_DIR);
    scenes = content.scene_names();
  }
  std::sort(scenes.begin(), scenes.end());
  std::printf("%-26s %10s %10s %10s %8s   (medians of %d fresh runs, ms)\n", "scene", "load", "1st frame", "steady",
              "1st/std", runs);
  double worst = 0;
  std::string worst_scene;
  for (const std::string& s : scenes) {
    if (!only.empty() && std::find(only.begin(), only.end(), s) == only.end()) continue;
    std::vector<double> load, first, steady;
    for (int i = 0; i < runs; ++i) {
      Figures f = one_run(s, overrides);
      load.push_back(f.load);
      first.push_back(f.first);
      steady.push_back(f.steady);
    }
    const double m = median(first), st = median(steady);
    std::printf("%-26s %10.3f %10.3f %10.3f %8.1f\n", s.c_str(), median(load), m, st, st > 0 ? m / st : 0.0);
    if (m > worst) worst = m, worst_scene = s;
  }
  std::printf("slowest first frame: %s, %.3f ms (median)\n", worst_scene.c_str(), worst);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return 0;
}
