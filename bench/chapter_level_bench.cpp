// One frame of the chapter game's first level "game" with every behaviour
// the level places (player rig, HUD, items, doors, keypad, hiding place,
// level start) and both grandparents chasing the player across the yard:
// each casts its sight ray every frame and walks its path to where it saw
// him. The player steps away to the far side whenever one gets within 6
// units, so the chase never ends in a catch.
//
// Printed: the frame's time, its share of a 60 Hz frame (pct_of_60Hz) and
// its ratio to a baseline frame of the same level with both grandparents
// removed, and the heap allocations of the steady frames (after a warm-up).
// "chasing" is 1 when both saw the player in the last frame; "catches"
// counts the catches of the run (0: the chase never got that close).
#include <filesystem>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "AllocationCounter.h"
#include "RatioReport.h"
#include "app/GameModules.h"
#include "app/Project.h"
#include "chapter/actors/HumanMa.h"
#include "chapter/actors/HumanPa.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/runtime/EngineModules.h"

namespace {

constexpr float k_dt = 1.0f / 60;

struct Level {
  engine::Registry registry;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::Engine> run;
  engine::SceneObject* player = nullptr;
  engine::SceneObject* grandpa = nullptr;
  engine::SceneObject* grandma = nullptr;
  bool west = true;

  explicit Level(bool with_grandparents) {
    engine::register_engine_components(registry);
    app::register_game_modules(registry);
    content = std::make_unique<engine::Content>(registry);
    // The build's bakes, as the game reads them.
    const std::filesystem::path dir = NIGHTSHIFT_CONTENT_DIR;
    content->set_bake_folder(app::bakes_of(dir));
    content->load_folder(dir);
    run = std::make_unique<engine::Engine>(registry, content.get());
    engine::install_engine_systems(*run);
    app::install_game_modules(*run, nullptr, {});
    VariblesGlobal::GameMode = 1;
    run->load_scene_now("game");
    run->step(k_dt);
    player = run->find("FPSController");
    grandpa = run->find("GrandPA");
    grandma = run->find("GrandMA");
    if (!with_grandparents) {
      run->destroy(*grandpa);
      run->destroy(*grandma);
      grandpa = grandma = nullptr;
    } else {
      // Both out in the yard, the player at its far end.
      grandpa->set_position({8, 0, -13});
      grandma->set_position({10, 0, -18});
    }
    player->set_position({-14, 0.9, -16});
    run->step(k_dt);
  }

  void frame() {
    run->step(k_dt);
    if (!grandpa) return;
    const engine::Vec3 p = player->position();
    if (distance(grandpa->position(), p) < 6 || distance(grandma->position(), p) < 6) {
      west = !west;
      player->set_position({west ? -14.0f : 14.0f, 0.9f, west ? -16.0f : -19.0f});
    }
  }
};

void run_frames(benchmark::State& state, bool with_grandparents) {
  static Level* levels[2] = {nullptr, nullptr};
  Level*& L = levels[with_grandparents ? 1 : 0];
  if (!L) L = new Level(with_grandparents);
  for (int i = 0; i < 600; ++i) L->frame();  // warm-up: paths planned, lists grown
  const long long before = bench::allocations();
  long long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    L->frame();
    ++frames;
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  state.counters["allocs_per_frame"] = frames ? double(bench::allocations() - before) / double(frames) : 0.0;
  state.counters["pct_of_60Hz"] = frames ? 100.0 * (us / double(frames)) / 16666.7 : 0.0;
  if (with_grandparents) {
    state.counters["chasing"] = (VariblesGlobal::PaSee == 1 && VariblesGlobal::MaSee == 1) ? 1 : 0;
    state.counters["catches"] = VariblesGlobal::Death;
  }
}

void BM_Level_Baseline(benchmark::State& state) { run_frames(state, false); }
void BM_Level_Chase(benchmark::State& state) { run_frames(state, true); }

}  // namespace

BENCHMARK(BM_Level_Baseline)->Name("game_frame/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Level_Chase)->Name("game_frame/both_chasing")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  return bench::run_with_ratios(argc, argv, [](const bench::RatioReporter& r) {
    if (double frame = r.median_ns("game_frame/both_chasing"); frame > 0)
      std::printf("  %-62s %8.3f %%\n", "frame of \"game\", both chasing, share of a 60 Hz frame (median)",
                  frame / (1e9 / 60) * 100);
  });
}
