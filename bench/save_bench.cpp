// What saving costs in the frame that saves. The chapter game saves its
// document synchronously in the first frame of "gamestart" and "main"; a
// save whose bytes equal the stored document writes nothing, one that
// changes it pays the crash-safe write (temporary file, fsync, rename,
// folder fsync). Baseline: a steady frame of the same scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "RatioReport.h"
#include "app/Project.h"
#include "chapter/flow/SaveLoadG.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"

namespace {

// One run of the games over a data folder of its own, removed at the end.
struct Run {
  std::filesystem::path folder;
  std::unique_ptr<app::Project> project;
  std::unique_ptr<engine::Engine> engine;
  Run() {
    char pattern[] = "/tmp/nightshift-save-bench-XXXXXX";
    folder = ::mkdtemp(pattern);
    ::setenv("NIGHTSHIFT_DATA_FOLDER", folder.c_str(), 1);
    project = std::make_unique<app::Project>(app::default_content_dir());
    engine = std::make_unique<engine::Engine>(project->registry(), &project->content());
    project->setup_engine(*engine, nullptr);
  }
  ~Run() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path document() const { return folder / "saves" / SaveLoadG::k_document; }
  // The scene, loaded and past its first frame.
  void enter(const std::string& scene) {
    engine->load_scene_now(scene);
    engine->step(1 / 60.0f);
  }
};

enum class Mode { Steady, Unchanged, Changed };

void first_frame(benchmark::State& state, const char* scene, Mode mode) {
  Run run;
  run.enter(scene);
  SaveLoadG::SaveData();  // a returning player: the document holds the game's values
  for (auto _ : state) {
    if (mode != Mode::Steady) {
      state.PauseTiming();
      run.engine->load_scene_now(scene);
      // The same values written another way (on one line): the first frame's save rewrites the document.
      if (mode == Mode::Changed) {
        using V = VariblesGlobal;
        std::ofstream(run.document()) << "{\"Sensitivity\":" << V::Sensitivity << ",\"Level\":" << V::Level
                                      << ",\"Achievement1\":" << V::Achievement1 << ",\"Achievement2\":" << V::Achievement2
                                      << ",\"Achievement3\":" << V::Achievement3 << ",\"Achievement4\":" << V::Achievement4 << "}";
      }
      state.ResumeTiming();
    }
    run.engine->step(1 / 60.0f);
  }
}

void BM_Save(benchmark::State& state, bool changed) {
  Run run;
  run.enter("gamestart");
  for (auto _ : state) {
    if (changed) VariblesGlobal::Achievement4 ^= 1;
    SaveLoadG::SaveData();
  }
}

}  // namespace

BENCHMARK_CAPTURE(first_frame, gamestart_steady, "gamestart", Mode::Steady)->Name("gamestart_first_frame/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(first_frame, gamestart_unchanged, "gamestart", Mode::Unchanged)->Name("gamestart_first_frame/unchanged")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(first_frame, gamestart_changed, "gamestart", Mode::Changed)->Name("gamestart_first_frame/changed")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(first_frame, main_steady, "main", Mode::Steady)->Name("main_first_frame/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(first_frame, main_unchanged, "main", Mode::Unchanged)->Name("main_first_frame/unchanged")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(first_frame, main_changed, "main", Mode::Changed)->Name("main_first_frame/changed")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Save, unchanged, false)->Name("save/unchanged")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Save, changed, true)->Name("save/changed")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::run_with_ratios(argc, argv); }
