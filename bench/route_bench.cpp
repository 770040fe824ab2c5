// Routes for walks by input over the benchmarks' large level (200 x 200
// units, a grid of rooms with doorways, 1,500 props), corner to corner:
//   - route/baseline:     Detour's own path search on the agents' mesh
//                         between the same points (what an agent's plan costs);
//   - route/player_plan:  a whole plan on the player's mesh (both ends found
//                         on the mesh, the search, the corners);
//   - walk_frame/baseline: one frame of the level with the player standing;
//   - walk_frame/walking:  one frame with the walker steering him along a route.
// Heap allocations in the walking frames are counted and printed.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "RatioReport.h"
#include "StressLevel.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/PlayerNav.h"
#include "engine/nav/RouteWalker.h"
#include "engine/physics/CharacterMover.h"
#include "engine/runtime/EngineModules.h"

using namespace engine;

namespace {

const Vec3 k_from{-95, 0, -95}, k_to{95, 0, 95};

struct Level {
  Registry registry;
  Content content{registry};
  std::unique_ptr<Engine> run;
  NavMesh* player_mesh = nullptr;
  CharacterMover* mover = nullptr;
  Level() {
    register_engine_components(registry);
    std::string text = bench::stress_level("Stress", 0);
    text += "  - {name: Player, tag: Player, position: [-95, 0.9, -95], components: [{collider: {capsule: [0.4, 1.8]}}, "
            "{mover: {height: 1.8, radius: 0.4}}]}\n";
    content.add_scene_text(text, "stress.yaml");
    for (auto& e : content.errors()) std::fprintf(stderr, "%s\n", e.what());
    run = std::make_unique<Engine>(registry, &content);
    install_engine_systems(*run);
    run->load_scene_now("Stress");
    mover = run->find("Player")->get<CharacterMover>();
    player_mesh = run->system<NavigationSystem>()->player_mesh(player_nav_settings(*mover));
    std::printf("stress level: agents' mesh %d polygons, player's mesh %d polygons\n",
                run->system<NavigationSystem>()->mesh()->polygon_count(), player_mesh ? player_mesh->polygon_count() : 0);
  }
};

Level& level() {
  static Level l;
  return l;
}

void BM_PathBaseline(benchmark::State& st) {
  NavMesh& mesh = *level().run->system<NavigationSystem>()->mesh();
  dtNavMeshQuery& q = mesh.query();
  const float ext[3] = {2, 4, 2};
  dtPolyRef a = 0, b = 0, path[4096];
  float pa[3], pb[3];
  q.findNearestPoly(&k_from.x, ext, &mesh.filter(), &a, pa);
  q.findNearestPoly(&k_to.x, ext, &mesh.filter(), &b, pb);
  for (auto _ : st) {
    int n = 0;
    q.findPath(a, b, pa, pb, &mesh.filter(), path, &n, 4096);
    benchmark::DoNotOptimize(n);
  }
}

void BM_PlayerPlan(benchmark::State& st) {
  Level& l = level();
  static RoutePlanner planner;
  static Route route;
  for (auto _ : st) {
    planner.plan(*l.player_mesh, k_from, k_to, 0.3f, 1.8f, route);
    benchmark::DoNotOptimize(route.count);
  }
  if (!route.found) st.SkipWithError("no route across the level");
}

// A fresh run for the frames, so the walks do not move the planning's player.
struct Walking {
  Level& l = level();
  std::unique_ptr<Engine> run = std::make_unique<Engine>(l.registry, &l.content);
  SceneObject* player;
  std::unique_ptr<RouteWalker> walker;
  Walking() {
    install_engine_systems(*run);
    run->load_scene_now("Stress");
    player = run->find("Player");
    auto* mover = player->get<CharacterMover>();
    NavMesh* mesh = run->system<NavigationSystem>()->player_mesh(player_nav_settings(*mover));
    walker = std::make_unique<RouteWalker>(*run, *player, *mover, *mesh);
    RouteWalker::Goal g;
    g.point = k_to;
    walker->start(g);
  }
};

void BM_FrameBaseline(benchmark::State& st) {
  Walking w;
  for (auto _ : st) w.run->step(1.0f / 60);
}

void BM_FrameWalking(benchmark::State& st) {
  Walking w;
  for (int i = 0; i < 30; ++i) w.walker->steer(), w.run->step(1.0f / 60);  // warm-up
  const long before = bench::allocations();
  long frames = 0;
  for (auto _ : st) {
    w.walker->steer();
    w.run->step(1.0f / 60);
    ++frames;
  }
  st.counters["allocs_per_frame"] = double(bench::allocations() - before) / double(frames ? frames : 1);
}

}  // namespace

BENCHMARK(BM_PathBaseline)->Name("route/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerPlan)->Name("route/player_plan")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBaseline)->Name("walk_frame/baseline")->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_FrameWalking)->Name("walk_frame/walking")->Unit(benchmark::kMicrosecond)->Iterations(600);

int main(int argc, char** argv) {
  return bench::run_with_ratios(argc, argv, [](const bench::RatioReporter& r) {
    std::printf("\nmedians across the 200 x 200 level, corner to corner:\n");
    std::printf("  %-22s %8.3f ms (goal: at most 1 ms)\n", "player's route plan", r.median_ns("route/player_plan") / 1e6);
    std::printf("  %-22s %8.3f ms\n", "agents' path search", r.median_ns("route/baseline") / 1e6);
  });
}
