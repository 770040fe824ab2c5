// Physics and navigation benchmarks, each printed as a ratio against a
// baseline measured in the same run:
//   - a ray cast among 1,000 colliders, against a brute-force loop that
//     tests the ray against every collider;
//   - one physics phase of a level-sized scene (about 500 colliders, 3
//     agents chasing, a walking mover, a falling body, trigger volumes),
//     against one pass that only reads every collider's bounds, and as a
//     share of a 60 Hz frame;
//   - the navigation-mesh build of a large level (200 x 200 units, rooms,
//     corridors and props), against collecting its walkable geometry.
#include "RatioReport.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/EngineModules.h"

using namespace engine;

namespace {

struct Level {
  Registry registry;
  std::unique_ptr<Engine> engine;
  std::vector<NavAgent*> agents;
  CharacterMover* mover = nullptr;
  Level() {
    register_engine_components(registry);
    engine = std::make_unique<Engine>(registry, nullptr);
    install_engine_systems(*engine);
  }
  PhysicsWorld& world() { return *engine->system<PhysicsWorld>(); }
  NavigationSystem& nav() { return *engine->system<NavigationSystem>(); }
  // Objects are made whole, then switched on, as a scene load makes them:
  // each collider enters the world with its size.
  SceneObject& box(Vec3 p, Vec3 size, bool trigger = false, float yaw = 0) {
    SceneObject& o = engine->create_object_deferred("box");
    o.set_position(p);
    o.set_euler_angles({0, yaw, 0});
    auto& c = o.add<Collider>();
    c.set_box(size);
    c.trigger = trigger;
    engine->activate(o);
    return o;
  }
};

// A house-and-grounds level: floor, a grid of rooms with doorways, props
// and trigger zones. `extent` is half the side of the square.
void build_level(Level& L, float extent, int props) {
  L.box({0, -0.5f, 0}, {extent * 2, 1, extent * 2});
  Random& rnd = L.engine->random();
  const float room = 12;
  for (float x = -extent + room; x < extent; x += room)
    for (float z = -extent; z < extent; z += room) {
      // A wall along z with a doorway in the middle.
      L.box({x, 1.5f, z + room * 0.2f}, {0.3f, 3, room * 0.4f});
      L.box({x, 1.5f, z + room * 0.8f}, {0.3f, 3, room * 0.4f});
    }
  for (int i = 0; i < props; ++i) {
    float x = rnd.range(-extent + 1, extent - 1), z = rnd.range(-extent + 1, extent - 1);
    float s = rnd.range(0.4f, 1.6f);
    if (i % 10 == 0) L.box({x, 1, z}, {3, 2, 3}, true);
    else L.box({x, s * 0.5f, z}, {s, s, s}, false, rnd.range(0.0f, 90.0f));
  }
}

// ---------------------------------------------------------------- rays

struct RayScene {
  Level L;
  std::vector<Ray> rays;
  RayScene() {
    Random& rnd = L.engine->random();
    for (int i = 0; i < 1000; ++i) {
      SceneObject& o = L.engine->create_object_deferred("c");
      o.set_position({rnd.range(-100.0f, 100.0f), rnd.range(0.0f, 5.0f), rnd.range(-100.0f, 100.0f)});
      auto& c = o.add<Collider>();
      int k = i % 3;
      if (k == 0) c.set_box({rnd.range(0.5f, 3.0f), rnd.range(0.5f, 3.0f), rnd.range(0.5f, 3.0f)});
      else if (k == 1) c.set_sphere(rnd.range(0.3f, 1.5f));
      else c.set_capsule(rnd.range(0.3f, 0.6f), rnd.range(1.5f, 2.5f));
      L.engine->activate(o);
    }
    L.engine->step(1.0f / 60);
    for (int i = 0; i < 256; ++i) {
      Vec3 o{rnd.range(-100.0f, 100.0f), 1.7f, rnd.range(-100.0f, 100.0f)};
      float a = rnd.range(0.0f, 6.2831f);
      rays.push_back(Ray{o, Vec3{std::sin(a), 0, std::cos(a)}});
    }
  }
};

RayScene& ray_scene() {
  static RayScene s;
  return s;
}

void BM_Ray1000_Broadphase(benchmark::State& st) {
  auto& s = ray_scene();
  std::size_t i = 0, hits = 0;
  for (auto _ : st) {
    RayHit h;
    hits += s.L.world().raycast(s.rays[i++ & 255], &h, 50.0f, LayerMask::all());
    benchmark::DoNotOptimize(h);
  }
  st.counters["hit_rate"] = double(hits) / double(st.iterations());
}
BENCHMARK(BM_Ray1000_Broadphase);

void BM_Ray1000_BruteForceBaseline(benchmark::State& st) {
  auto& s = ray_scene();
  const auto& cs = s.L.world().colliders();
  std::size_t i = 0;
  for (auto _ : st) {
    const Ray& r = s.rays[i++ & 255];
    float best = 50.0f;
    const Collider* hit = nullptr;
    for (const Collider* c : cs) {
      float t;
      Vec3 n;
      if (intersect_ray(*c, r, best, t, n)) best = t, hit = c;
    }
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_Ray1000_BruteForceBaseline);

// ---------------------------------------------------------------- step

struct StepScene {
  Level L;
  float t = 0;
  StepScene() {
    build_level(L, 40, 500 - 1 - 2 * 36);
    L.nav().rebuild();
    for (int i = 0; i < 3; ++i) {
      SceneObject& e = L.engine->create_object_deferred("enemy");
      e.set_position({-30.0f + 30 * i, 0, -30});
      e.add<NavAgent>();
      auto& c = e.add<Collider>();
      c.set_capsule(0.4f, 2);
      c.center = {0, 1, 0};
      L.engine->activate(e);
      L.agents.push_back(e.get<NavAgent>());
    }
    SceneObject& p = L.engine->create_object_deferred("player");
    p.set_position({0, 0.1f, 0});
    auto& pc = p.add<Collider>();
    pc.set_capsule(0.4f, 1.8f);
    pc.center = {0, 0.9f, 0};
    L.mover = &p.add<CharacterMover>();
    L.mover->center = {0, 1, 0};
    L.engine->activate(p);
    SceneObject& ball = L.box({2, 3, 2}, {0.3f, 0.3f, 0.3f});
    ball.add<RigidBody>();
    for (int i = 0; i < 300; ++i) frame();
  }
  void frame() {
    t += 1.0f / 60;
    Engine& e = *L.engine;
    SceneObject& player = L.mover->object();
    L.mover->move(Vec3{std::cos(t * 0.3f), -0.2f, std::sin(t * 0.3f)} * (3.0f / 60));
    for (auto* a : L.agents) a->set_destination(player.position());
    e.input().sample();
    L.nav().physics_phase(e, 1.0f / 60);
    L.world().physics_phase(e, 1.0f / 60);
    L.world().pointer_phase(e);
  }
};

void BM_LevelPhysicsStep(benchmark::State& st) {
  static StepScene s;
  const std::uint64_t measures = s.L.world().pair_measures();
  for (auto _ : st) s.frame();
  st.counters["colliders"] = double(s.L.world().colliders().size());
  st.counters["measures_per_step"] = double(s.L.world().pair_measures() - measures) / double(st.iterations());
}
BENCHMARK(BM_LevelPhysicsStep);

void BM_LevelBoundsPassBaseline(benchmark::State& st) {
  static StepScene s;
  for (auto _ : st) {
    Vec3 lo, hi, acc{};
    for (const Collider* c : s.L.world().colliders()) {
      c->world_bounds(lo, hi);
      acc += hi - lo;
    }
    benchmark::DoNotOptimize(acc);
  }
}
BENCHMARK(BM_LevelBoundsPassBaseline);

// ---------------------------------------------------------------- navmesh

Level& large_level() {
  static Level L;
  static bool built = false;
  if (!built) {
    build_level(L, 100, 1500);
    built = true;
  }
  return L;
}

void BM_NavMeshBuildLargeLevel(benchmark::State& st) {
  Level& L = large_level();
  for (auto _ : st) {
    // Each round builds anew: the level changes by one prop, so the mesh
    // kept from the last build cannot be reused.
    st.PauseTiming();
    L.box({float(st.iterations()), 0.5f, 95}, {0.5f, 1, 0.5f});
    st.ResumeTiming();
    bool ok = L.nav().rebuild();
    benchmark::DoNotOptimize(ok);
  }
  st.counters["polys"] = L.nav().mesh() ? double(L.nav().mesh()->polygon_count()) : 0;
  st.counters["colliders"] = double(L.world().colliders().size());
}
BENCHMARK(BM_NavMeshBuildLargeLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NavMeshReloadSameLevel(benchmark::State& st) {
  Level& L = large_level();
  L.nav().rebuild();
  for (auto _ : st) {
    bool ok = L.nav().rebuild();
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_NavMeshReloadSameLevel)->Unit(benchmark::kMillisecond);

void BM_NavGeometryCollectBaseline(benchmark::State& st) {
  Level& L = large_level();
  for (auto _ : st) {
    NavGeometry g = L.nav().collect_geometry();
    benchmark::DoNotOptimize(g.vertices.data());
  }
}
BENCHMARK(BM_NavGeometryCollectBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::run_with_ratios(argc, argv, [](const bench::RatioReporter& r) {
    r.ratio("ray among 1,000 colliders vs brute force", "BM_Ray1000_Broadphase", "BM_Ray1000_BruteForceBaseline");
    r.ratio("level physics step vs one pass over collider bounds", "BM_LevelPhysicsStep", "BM_LevelBoundsPassBaseline");
    r.ratio("navmesh build of the large level vs collecting its geometry", "BM_NavMeshBuildLargeLevel",
            "BM_NavGeometryCollectBaseline");
    r.ratio("navmesh on reloading the same level vs collecting its geometry", "BM_NavMeshReloadSameLevel",
            "BM_NavGeometryCollectBaseline");
    if (double step = r.median_ns("BM_LevelPhysicsStep"); step > 0)
      std::printf("  %-62s %8.2f %%\n", "level physics step, share of a 60 Hz frame (median)", step / (1e9 / 60) * 100);
  });
}
