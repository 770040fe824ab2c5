/*
 * Plays a scene for a fixed number of engine steps in a real window and prints how long its frames
 * took. Setup comes first: scratch folder, window, engine, scene, quality level, pass timer. Each
 * turn of the loop then pumps events, feeds input for the path, steps the engine, presents and
 * collects the pass times that are ready. Samples gather in one vector per measurement, with
 * warm-up frames left out, and are sorted only after the loop, when the percentiles are read from
 * them.
 */
#include "app/desktop/WindowBench.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/Project.h"
#include "app/desktop/Desktop.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/PassTimer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/MouseTurn.h"
#include "engine/nav/PlayerNav.h"
#include "engine/render/QualitySettings.h"

namespace app::desktop {

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock never jumps back, so a difference between two readings is not negative.
double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The player's view yaw in degrees, as the walk helpers read it.
float yaw_of(const engine::SceneObject& player) {
  // The forward axis is +z, so the yaw is 0 when facing +z and 90 when facing +x. Looking up or
  // down scales x and z alike and leaves the yaw as it is.
  const engine::Vec3 f = player.rotation() * engine::Vec3{0, 0, 1};
  return std::atan2(f.x, f.z) * engine::k_rad_to_deg;
}

// Nearest-rank percentile of sorted samples.
double percentile(const std::vector<double>& sorted, double p) {
  // The sample at rank ceil(p% of n), counted from 1, so the answer is a time that was really
  // measured. With 5 samples the median is ceil(2.5) = 3, index 2; with 10 samples p99 is
  // ceil(9.9) = 10, index 9. The clamp keeps the rank between 1 and n.
  if (sorted.empty()) return 0;
  std::size_t rank = std::size_t(std::ceil(p / 100.0 * double(sorted.size())));
  return sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
}

// Sorts the caller's samples in place, so their order in time is lost afterwards. A measurement
// without samples gets no row.
void print_row(const char* name, std::vector<double>& samples, std::size_t frames) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (double v : samples) sum += v;
  std::printf("  %-24s %9.2f %9.2f %9.2f %9.2f", name, percentile(samples, 50), percentile(samples, 95),
              percentile(samples, 99), sum / double(samples.size()));
  // A pass may have a time in only some of the measured frames; its row then says how many frames
  // its figures rest on.
  if (samples.size() != frames) std::printf("   (%zu frames)", samples.size());
  std::printf("\n");
}

// Deletes the folder at the end of the scope. The error_code overload reports failure without
// throwing, which a destructor must not do, and an empty path deletes nothing.
struct RemoveFolder {
  std::string path;
  ~RemoveFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

// Returns 0 after a full report, 1 when the window was closed before the end, and 2 when the
// scratch folder, the window or the scene could not be had.
int window_bench(Project& project, const WindowBenchArgs& args) {
  // Declared before the window and the engine, so it is destroyed after them: the folder goes only
  // once both are gone, on the early returns too.
  RemoveFolder scratch{use_scratch_data_folder(project, "nightshift --bench")};
  if (scratch.path.empty()) return 2;
  WindowOptions o;
  o.title = "nightshift bench: " + args.scene;
  o.width = 1280;
  o.height = 720;
  o.vsync = false;  // frames as fast as they are drawn, not the display's rate
  o.resizable = false;
  o.content_dir = project.content_dir();
  std::unique_ptr<DesktopWindow> win;
  try {
    win = std::make_unique<DesktopWindow>(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nightshift --bench: %s\n", e.what());
    return 2;
  }
  engine::EngineOptions eo;
  eo.seed = 1;
  eo.echo_log = false;
  engine::Engine engine(project.registry(), &project.content(), eo);
  project.setup_engine(engine, nullptr);
  engine.device().language = "English";
  engine.device().online = false;
  win->attach(engine, GameScreen::FollowsWindow, false);
  win->set_all_effects(args.all_effects);
  engine.load_scene_now(args.scene);
  // A failed load shows only in the scene name, so it is compared with the one asked for before
  // anything is measured.
  if (engine.scene_name() != args.scene) {
    std::fprintf(stderr, "nightshift --bench: the scene \"%s\" does not load\n", args.scene.c_str());
    return 2;
  }
  // May be null; the report then prints the level asked for, with "?" as its name.
  auto* quality = engine.system<engine::QualitySettings>();
  if (quality) quality->set_level(args.quality);

  PassTimer& timer = win->pass_timer();
  // A software renderer does a pass's work when its target changes, which
  // its timer queries give to the pass after; glFinish around each pass
  // costs it little, since it finishes each target then anyway.
  const char* gl_renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string renderer_name = gl_renderer ? gl_renderer : "unknown renderer";
  const bool software = renderer_name.find("llvmpipe") != std::string::npos ||
                        renderer_name.find("softpipe") != std::string::npos;
  // An explicit --pass-clock wins; only an empty one leaves the choice to the renderer's name.
  const bool finish = args.pass_clock == "finish" || (args.pass_clock.empty() && software);
  timer.start(finish ? PassTimer::Clock::Finished : PassTimer::Clock::Queries);
  const std::size_t frames = std::size_t(args.frames);
  std::vector<double> frame_ms, step_ms, pass_ms[PassTimer::PassCount];
  frame_ms.reserve(frames);
  step_ms.reserve(frames);
  for (auto& v : pass_ms) v.reserve(frames);
  // Results are sorted out by the frame number they carry, not by the loop's current frame,
  // because a query's result can arrive some frames after its drawing.
  const std::uint64_t first_measured = std::uint64_t(args.warmup);
  auto take_passes = [&] {
    PassTimer::Frame f;
    while (timer.take(f)) {
      if (f.number < first_measured) continue;
      // A negative time is no measurement and is skipped, so a pass can end with fewer samples
      // than there were frames.
      for (int p = 0; p < PassTimer::PassCount; ++p)
        if (f.ms[p] >= 0) pass_ms[p].push_back(f.ms[p]);
    }
  };

  // The path: the measured frames' first half turns the view a full circle,
  // the second half walks forward.
  const int turn_frames = std::max(1, args.frames / 2);
  engine::Ref<engine::SceneObject> player;
  player = engine::find_player(engine);
  engine::MouseTurn turn;
  float start_yaw = 0, last_yaw = 0, turned = 0;
  // Comparing the count of loads, not the scene's name, also notices the same scene being loaded
  // again.
  const std::uint64_t loads = engine.scene_loads();
  std::string left_for;  // the scene the path ended up in, when it left the bench's

  const int total = args.warmup + args.frames;
  auto last_swap = Clock::now();
  for (int i = 0; i < total; ++i) {
    if (!win->pump(engine, false)) {
      std::fprintf(stderr, "nightshift --bench: the window was closed after %d frames\n", i);
      return 1;
    }
    engine::Input& in = engine.input();
    const int k = i - args.warmup;  // the measured frame, < 0 while warming up
    if (player && k >= 0) {
      const float yaw = yaw_of(*player);
      // The circle starts from the yaw at the first measured frame, so whatever moved the view
      // during warm-up does not count.
      if (k == 0) {
        start_yaw = last_yaw = yaw;
        turn.reset(yaw);
      }
      // Adds up what the view really turned, as a check on the path in the report. Wrapping keeps
      // the step across the seam small: from 179 to -179 degrees adds 2, not 358.
      turned += std::fabs(engine::wrap_degrees(yaw - last_yaw));
      last_yaw = yaw;
      if (k < turn_frames) {
        // Each target is computed from the start yaw, so errors do not pile up. With 300 turning
        // frames the targets lie 1.2 degrees apart, and the last one, k = 299, is the start yaw
        // again.
        const float want = engine::wrap_degrees(start_yaw + 360.0f * float(k + 1) / float(turn_frames));
        if (float d = turn.delta(yaw, want); d != 0) in.add_axis_delta("Mouse X", d);
      } else {
        in.set_axis("Vertical", 1);
      }
    }
    // The input must be in place before this step reads it, and only the step itself is inside
    // this clock.
    const auto step_start = Clock::now();
    engine.step(k_play_step);
    const double stepped = ms_since(step_start);
    if (left_for.empty() && engine.scene_loads() != loads) left_for = engine.scene_name();
    win->present(engine);
    // Runs from the end of the last present to the end of this one, so it also holds the event
    // pump, the path's input and the step.
    const double frame = ms_since(last_swap);
    last_swap = Clock::now();
    if (k >= 0) {
      frame_ms.push_back(frame);
      step_ms.push_back(stepped);
    }
    // Called in warm-up too, so that those frames' results are taken out of the timer and dropped.
    take_passes();
  }
  // The last frames' queries may still be pending when the loop ends; they are completed here,
  // then taken, before any row is printed.
  timer.drain();
  take_passes();

  const ScreenLayout& layout = win->layout();
  std::printf("window bench: scene \"%s\", %dx%d window (game screen %dx%d), quality %d (%s), %s\n",
              args.scene.c_str(), layout.width, layout.height, layout.game_width(), layout.game_height(),
              quality ? quality->level() : args.quality, quality ? quality->level_name().c_str() : "?",
              args.all_effects ? "every effect on" : "the scene's own effects");
  std::printf("  %d frames measured after %d warm-up frames, one 1/60 s step each; %u cores; %s\n", args.frames,
              args.warmup, std::thread::hardware_concurrency(), renderer_name.c_str());
  if (player)
    std::printf("  path: the view turned %.0f degrees, then walked forward %d frames\n", double(turned),
                args.frames - std::min(args.frames, turn_frames));
  else
    std::printf("  path: no player in the scene; the view stood still\n");
  std::printf("  pass times: %s\n", finish ? "wall time between glFinish calls before and after each pass"
                                          : "GPU timer queries, read back a few frames later");
  if (!left_for.empty()) std::printf("  note: the scene changed to \"%s\" during the run\n", left_for.c_str());
  std::printf("  %-24s %9s %9s %9s %9s\n", "ms", "median", "p95", "p99", "mean");
  print_row("frame (swap to swap)", frame_ms, frames);
  print_row("engine step (CPU)", step_ms, frames);
  for (int p = 0; p < PassTimer::PassCount; ++p) {
    const std::string name = std::string(PassTimer::name(PassTimer::Pass(p))) + (finish ? "" : " (GPU)");
    print_row(name.c_str(), pass_ms[p], frames);
  }
  return 0;
}

}  // namespace app::desktop
