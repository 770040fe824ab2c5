#include "app/desktop/Desktop.h"

#include <cstdlib>

#include "engine/device/DeviceLocale.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/GameModules.h"
#include "app/Project.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/PngFile.h"
#include "engine/core/Engine.h"
#include "engine/script/ScriptRunner.h"

namespace app::desktop {

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The mean time of a frame, and how much of it was the engine's step.
struct FrameStats {
  std::uint64_t frames = 0;
  double total = 0, engine = 0;
  void print(const char* what) const {
    if (!frames) return;
    std::printf("%s: %llu frames, %.2f ms a frame (engine %.3f ms, drawing %.2f ms)\n", what,
                static_cast<unsigned long long>(frames), total / double(frames) * 1000, engine / double(frames) * 1000,
                (total - engine) / double(frames) * 1000);
  }
};

std::unique_ptr<DesktopWindow> open_window(Project& project, bool visible, const char* title) {
  WindowOptions o;
  o.title = title;
  o.visible = visible;
  o.content_dir = project.content_dir();
  try {
    return std::make_unique<DesktopWindow>(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nightshift: %s\n", e.what());
    return nullptr;
  }
}

int write_shot(const Pixels& p, const std::filesystem::path& out, const std::string& scene, double game_time) {
  std::string err;
  if (!write_png(out, p, &err)) {
    std::fprintf(stderr, "nightshift: %s\n", err.c_str());
    return 2;
  }
  std::printf("%s: %dx%d, scene \"%s\" at %.2f s of game time\n", out.string().c_str(), p.width, p.height,
              scene.c_str(), game_time);
  return 0;
}

// Opens the inspector for the picture, with `select` (a path) chosen, and
// draws a few frames without stepping the game so its panels settle.
bool show_inspector(DesktopWindow& win, engine::Engine& e, const ScreenshotArgs& args) {
  if (!args.inspector && args.select.empty()) return true;
  win.set_inspector_open(e, true);
  if (!args.select.empty()) {
    engine::SceneObject* o = e.find_including_inactive(args.select);
    if (!o) {
      std::fprintf(stderr, "nightshift screenshot --select: no object \"%s\" in scene \"%s\"\n", args.select.c_str(),
                   e.scene_name().c_str());
      return false;
    }
    win.inspector().model().select(o);
    win.inspector().model().reveal(*o);
  }
  for (int i = 0; i < 3; ++i) win.draw_offscreen(e);
  return true;
}

engine::ScriptRunnerOptions script_options(Project& project) {
  engine::ScriptRunnerOptions o;
  o.default_start = project.first_scene();
  o.echo_log = true;
  // A relaunch keeps what the services stored, as it does headless.
  o.teardown = [](engine::Engine& e, engine::ScriptContext& ctx) { end_game_modules(e, ctx); };
  return o;
}

int report(const std::filesystem::path& script, const engine::ScriptResult& r) {
  if (r.exit_code == 0)
    std::printf("%s: every expectation held (%llu frames, %.2f s of game time)\n", script.string().c_str(),
                static_cast<unsigned long long>(r.frames), r.game_time);
  else
    std::fprintf(stderr, "%s\n", r.message.c_str());
  return r.exit_code;
}

}  // namespace

int play(Project& project, const PlayArgs& args) {
  std::string scene = args.scene.empty() ? project.first_scene() : args.scene;
  if (scene.empty() || !project.content().scene(scene)) {
    std::fprintf(stderr, "nightshift: no scene named \"%s\" (nightshift scenes lists them)\n", scene.c_str());
    return 2;
  }
  auto win = open_window(project, true, "nightshift");
  if (!win) return 2;
  engine::EngineOptions eo;
  eo.seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  eo.echo_log = true;
  engine::Engine engine(project.registry(), &project.content(), eo);
  project.setup_engine(engine, nullptr);
  // The desktop's locale gives the device language; --language wins.
  engine.device().language = engine::language_from_environment([](const char* v) { return std::getenv(v); });
  if (!args.language.empty()) engine.device().language = args.language;
  if (args.offline) engine.device().online = false;
  win->attach(engine, true, true);
  engine.load_scene_now(scene);

  FrameStats stats;
  auto last = Clock::now();
  while (win->pump(engine, true) && !engine.device().quit_requested) {
    auto start = Clock::now();
    double dt = std::chrono::duration<double>(start - last).count();
    last = start;
    // A stall (a dragged window, a breakpoint) is not let through as one huge step.
    if (dt > 0.1) dt = 0.1;
    // The inspector's Pause holds the game; the window still draws.
    if (win->should_step()) engine.step(float(dt));
    double stepped = seconds_since(start);
    win->present(engine);
    stats.frames++;
    stats.engine += stepped;
    stats.total += seconds_since(start);
  }
  stats.print("nightshift play");
  win->print_pass_times();
  return 0;
}

int screenshot(Project& project, const ScreenshotArgs& args) {
  if (args.out.empty()) {
    std::fprintf(stderr, "nightshift screenshot: --out F.png is needed\n");
    return 2;
  }
  if (args.after < 0 || !std::isfinite(args.after)) {
    std::fprintf(stderr, "nightshift screenshot: --after must be zero or more seconds\n");
    return 2;
  }
  auto win = open_window(project, false, "nightshift screenshot");
  if (!win) return 2;
  constexpr float k_step = 1.0f / 60.0f;
  FrameStats stats;
  // Steps `seconds` of game time, drawing each frame as the window would.
  auto advance = [&](engine::Engine& e, double seconds) {
    int frames = int(std::lround(seconds / k_step));
    for (int i = 0; i < frames; ++i) {
      auto start = Clock::now();
      win->pump(e, false);
      e.step(k_step);
      double stepped = seconds_since(start);
      win->draw_offscreen(e);
      stats.frames++;
      stats.engine += stepped;
      stats.total += seconds_since(start);
    }
  };

  if (args.script.empty()) {
    std::string scene = args.scene.empty() ? project.first_scene() : args.scene;
    if (scene.empty() || !project.content().scene(scene)) {
      std::fprintf(stderr, "nightshift screenshot: no scene named \"%s\"\n", scene.c_str());
      return 2;
    }
    engine::Engine engine(project.registry(), &project.content(), {});
    project.setup_engine(engine, nullptr);
    win->attach(engine, false, false);
    engine.load_scene_now(scene);
    advance(engine, args.after);
    if (!show_inspector(*win, engine, args)) return 2;
    Pixels p = win->capture(engine);
    stats.print("screenshot");
    win->print_pass_times();
    return write_shot(p, args.out, engine.scene_name(), engine.time().clock);
  }

  // A script first (with its own start scene, or --scene), then --after more seconds.
  int shot_code = 2;
  engine::ScriptRunnerOptions o = script_options(project);
  if (!args.scene.empty()) o.default_start = args.scene;
  o.setup = [&](engine::Engine& e, engine::ScriptContext& ctx) {
    project.setup_engine(e, &ctx);
    win->attach(e, false, false);
  };
  o.on_frame = [&](engine::Engine& e) { win->pump(e, false); };
  o.teardown = [&](engine::Engine& e, engine::ScriptContext& ctx) {
    end_game_modules(e, ctx);
    advance(e, args.after);
    if (!show_inspector(*win, e, args)) return;
    Pixels p = win->capture(e);
    shot_code = write_shot(p, args.out, e.scene_name(), e.time().clock);
  };
  engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), o);
  engine::ScriptResult r = runner.run_file(args.script);
  int code = report(args.script, r);
  stats.print("screenshot");
  win->print_pass_times();
  return code != 0 ? code : shot_code;
}

int run_script_in_window(Project& project, const std::filesystem::path& script) {
  auto win = open_window(project, true, "nightshift: watching a script");
  if (!win) return 2;
  bool open = true;
  FrameStats stats;
  auto frame_start = Clock::now();
  engine::ScriptRunnerOptions o = script_options(project);
  o.setup = [&](engine::Engine& e, engine::ScriptContext& ctx) {
    project.setup_engine(e, &ctx);
    // The script's screen stays the size it has headless, so its pointer
    // positions mean the same; the window shows it scaled to fit.
    win->attach(e, false, true);
    frame_start = Clock::now();
  };
  o.on_frame = [&](engine::Engine& e) {
    if (!open) return;  // closed: the script runs on to its end headless
    open = win->pump(e, false);
    if (!open) {
      std::printf("window closed; the script runs on without it\n");
      return;
    }
    win->present(e);
    // The inspector's Pause holds the script between its frames.
    while (open && !win->should_step()) {
      open = win->pump(e, false);
      if (open) win->present(e);
    }
    stats.frames++;
    stats.total += seconds_since(frame_start);
    // At the script's own pace: one step of game time per frame shown.
    double wait = double(e.time().unscaled_delta) - seconds_since(frame_start);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    frame_start = Clock::now();
  };
  engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), o);
  engine::ScriptResult r = runner.run_file(script);
  return report(script, r);
}

}  // namespace app::desktop
