// Scene load of a large level (a 200 x 200-unit stress level written to a
// scratch folder: floor, a grid of rooms with doorways, 1,500 props and
// trigger zones) with its navigation mesh:
//   - scene_load/baked:   a current bake next to the scene file is read;
//   - scene_load/stale:   the bake there was made from other geometry, so the
//                         mesh is rebuilt, its tiles on every processor;
//   - scene_load/baseline: the same load without navigation at all.
// Each load is a new run (engine, systems, scene) from the parsed content.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "RatioReport.h"
#include "StressLevel.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineModules.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Level {
  fs::path dir;
  Registry registry;
  Content content{registry};
  Level() {
    dir = fs::temp_directory_path() / "nightshift-nav-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    register_engine_components(registry);
    std::ofstream(dir / "stress.yaml") << bench::stress_level("Stress", 0);
    std::ofstream(dir / "stale.yaml") << bench::stress_level("StressStale", 0.5f);
    content.load_scene_file(dir / "stress.yaml");
    content.load_scene_file(dir / "stale.yaml");
    for (auto& e : content.errors()) std::fprintf(stderr, "%s\n", e.what());
    // Bake the stress level, and give the nudged variant the same bake.
    auto run = load("Stress", true);
    auto* nav = run->system<NavigationSystem>();
    std::string err;
    if (!nav->mesh() || !nav->mesh()->save(dir / "stress.nav", nav->mesh_key(), &err))
      std::fprintf(stderr, "nav bench: no bake: %s %s\n", nav->last_error().c_str(), err.c_str());
    fs::copy_file(dir / "stress.nav", dir / "stale.nav", fs::copy_options::overwrite_existing);
    std::printf("stress level: %zu objects, %d tiles, %d polygons, bake of %ju bytes\n",
                content.scene("Stress")->objects.size(), nav->mesh()->tile_count(), nav->mesh()->polygon_count(),
                std::uintmax_t(fs::file_size(dir / "stress.nav")));
  }
  ~Level() { fs::remove_all(dir); }
  std::unique_ptr<Engine> load(const char* scene, bool navigation) {
    auto e = std::make_unique<Engine>(registry, &content);
    if (navigation) {
      install_engine_systems(*e);
    } else {
      e->add_system(std::make_unique<PhysicsWorld>(*e));
      install_presentation_module(*e);
    }
    e->load_scene_now(scene);
    return e;
  }
};

Level& level() {
  static Level l;
  return l;
}

void time_loads(benchmark::State& st, const char* scene, bool navigation, bool want_bake) {
  Level& l = level();
  for (auto _ : st) {
    auto run = l.load(scene, navigation);
    st.PauseTiming();
    if (navigation) {
      auto* nav = run->system<NavigationSystem>();
      if (!nav->mesh() || nav->mesh_from_bake() != want_bake) {
        st.SkipWithError("the mesh did not come as expected");
        break;
      }
    }
    run.reset();
    st.ResumeTiming();
  }
}

void BM_LoadBaseline(benchmark::State& st) { time_loads(st, "Stress", false, false); }
void BM_LoadBaked(benchmark::State& st) { time_loads(st, "Stress", true, true); }
void BM_LoadStale(benchmark::State& st) { time_loads(st, "StressStale", true, false); }

}  // namespace

BENCHMARK(BM_LoadBaseline)->Name("scene_load/baseline")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadBaked)->Name("scene_load/baked")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadStale)->Name("scene_load/stale")->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  return bench::run_with_ratios(argc, argv, [](const bench::RatioReporter& r) {
    std::printf("\nmedians, milliseconds per load of the 200 x 200 level:\n");
    for (const char* n : {"scene_load/baseline", "scene_load/baked", "scene_load/stale"})
      std::printf("  %-24s %8.2f ms\n", n, r.median_ns(n) / 1e6);
    std::printf("  %-24s %8.2f ms (baked minus baseline)\n", "navigation with a bake",
                (r.median_ns("scene_load/baked") - r.median_ns("scene_load/baseline")) / 1e6);
  });
}
