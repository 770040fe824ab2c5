#include "app/desktop/Desktop.h"

#include <cstdlib>

#include "engine/device/DeviceLocale.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/CrashReporter.h"
#include "app/GameModules.h"
#include "app/PlaySession.h"
#include "app/Project.h"
#include "app/desktop/AdAccess.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/PngFile.h"
#include "app/desktop/RunLog.h"
#include "engine/core/Engine.h"
#include "engine/script/InputRecorder.h"
#include "engine/script/ScriptRunner.h"
#include "platform/fs/OutputFile.h"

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

// Opens the inspector for the picture (if the run has not), with `select`
// (a path) chosen, and draws a few frames without stepping the game so its
// panels settle.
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

int play(Project& project, const PlayArgs& args) { return play(project, args, PlayHooks{}); }

int play(Project& project, const PlayArgs& args, const PlayHooks& hooks) {
  std::string scene = args.scene.empty() ? project.first_scene() : args.scene;
  if (scene.empty() || !project.content().scene(scene)) {
    std::fprintf(stderr, "nightshift: no scene named \"%s\" (nightshift scenes lists them)\n", scene.c_str());
    return 2;
  }
  auto win = open_window(project, true, "nightshift");
  if (!win) return 2;
  engine::EngineOptions eo;
  eo.seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  // The log goes to the data folder's log file; the terminal shows its
  // warnings and errors (every line with --verbose).
  eo.echo_log = false;
  // The recorder outlives the engine, whose recording system refers to it.
  engine::InputRecorder recorder;
  engine::Engine engine(project.registry(), &project.content(), eo);
  project.setup_engine(engine, nullptr);
  // The desktop's locale gives the device language; --language wins.
  engine.device().language = engine::language_from_environment([](const char* v) { return std::getenv(v); });
  if (!args.language.empty()) engine.device().language = args.language;
  if (args.offline) engine.device().online = false;
  win->attach(engine, GameScreen::FollowsWindow, true);

  // Every session is recorded in memory, for the crash and error reports;
  // --record also writes it out at the end.
  PlaySetup setup = play_setup(project, engine, scene, eo.seed, k_play_step);
  if (std::string ads = close_ads_by_hand(engine); !ads.empty()) setup.start.settings.push_back(ads);
  RunLog run_log(setup.data_folder, args.verbose);
  if (!run_log.error().empty()) std::fprintf(stderr, "nightshift: the log file is not written: %s\n", run_log.error().c_str());
  for (const std::string& line : engine.log().lines())  // written while the run was set up
    run_log.write(line, line.rfind("error: ", 0) == 0     ? engine::Log::Level::Error
                        : line.rfind("warning: ", 0) == 0 ? engine::Log::Level::Warning
                                                          : engine::Log::Level::Info);
  engine.log().set_listener([&run_log](std::string_view line, engine::Log::Level level) { run_log.write(line, level); });
  struct Unlisten {
    engine::Engine& engine;
    ~Unlisten() { engine.log().set_listener(nullptr); }  // the engine outlives the log file
  } unlisten{engine};
  if (!run_log.file().empty() && !args.verbose)
    std::printf("nightshift: the game's log is in %s (--verbose shows it here too)\n", run_log.file().string().c_str());
  if (std::string why = CrashReporter::arm(setup.data_folder); !why.empty())
    std::fprintf(stderr, "nightshift: crash reports cannot be written: %s\n", why.c_str());
  if (std::filesystem::path last = CrashReporter::take_last_crash(); !last.empty())
    win->notify("The game stopped unexpectedly last time. Its report is in " + last.string(), 10);
  // A digest a frame costs up to a third of a millisecond in the largest
  // levels: only a recording that is written out carries checkpoints; the
  // in-memory one behind the reports keeps only the input.
  if (args.record.empty()) setup.start.checkpoint_every = 0;
  recorder.start(engine, setup.start);
  engine.add_system(std::make_unique<engine::RecordingSystem>(recorder));
  record_web_answers(engine, recorder);
  CrashReporter::watch({&engine, &recorder, "play", eo.seed, setup.secrets, args.record});
  // The inspector's edits go into the recording between the same frames.
  win->inspector().model().on_edit = [&recorder](const std::string& step) { recorder.note_between_frames(step); };
  struct EditHook {
    InspectorModel& model;
    ~EditHook() { model.on_edit = nullptr; }
  } edit_hook{win->inspector().model()};
  struct Unwatch {
    ~Unwatch() { CrashReporter::unwatch(); }
  } unwatch;

  // An error in the log: a report, at most one a scene visit and ten a session.
  std::size_t log_seen = 0;
  std::uint64_t reported_visit = ~0ull;
  int error_reports = 0;
  auto report_errors = [&] {
    const auto& lines = engine.log().lines();
    std::string first;
    for (; log_seen < lines.size(); ++log_seen)
      if (first.empty() && lines[log_seen].rfind("error: ", 0) == 0) first = lines[log_seen];
    if (first.empty() || reported_visit == engine.scene_loads() || error_reports >= 10) return;
    reported_visit = engine.scene_loads();
    ++error_reports;
    std::filesystem::path dir = CrashReporter::report("error", first);
    if (!dir.empty()) win->notify("An error was logged. A report is in " + dir.string(), 6);
  };

  FrameStats stats;
  std::uint64_t shown = 0;
  double owed = 0;  // real time not yet stepped
  auto last = Clock::now();
  try {
    engine.load_scene_now(scene);
    report_errors();
    while (true) {
      if (hooks.before_events && !hooks.before_events(shown, engine)) break;
      if (!win->pump(engine, true) || engine.device().quit_requested) break;
      auto start = Clock::now();
      // A stall (a dragged window, a breakpoint) is not made up in a rush.
      owed += std::min(std::chrono::duration<double>(start - last).count(), 0.25);
      last = start;
      if (std::string step = win->take_frame_step(); !step.empty()) recorder.note_frame_step(std::move(step));
      // The inspector's Pause holds the game (the window still draws); its
      // Step lets one step through.
      if (win->inspector().open() && win->inspector().paused()) owed = win->should_step() ? k_play_step : 0;
      for (int n = 0; owed >= k_play_step; ++n) {
        if (n == 8) {  // far behind: let the rest go rather than fall further back
          owed = 0;
          break;
        }
        engine.step(k_play_step);
        recorder.frame_ended(engine);
        owed -= k_play_step;
        report_errors();
        if (engine.device().quit_requested) break;
      }
      double stepped = seconds_since(start);
      win->present(engine);
      ++shown;
      stats.frames++;
      stats.engine += stepped;
      stats.total += seconds_since(start);
    }
  } catch (const std::exception& e) {
    const std::string what = std::string("uncaught exception: ") + e.what();
    std::filesystem::path dir = CrashReporter::report("crash", what);
    std::fprintf(stderr, "nightshift: %s at frame %llu, scene \"%s\"\n", what.c_str(),
                 static_cast<unsigned long long>(engine.time().frame + 1), engine.scene_name().c_str());
    if (!dir.empty()) std::fprintf(stderr, "nightshift: a crash report is in %s\n", dir.string().c_str());
    if (!args.record.empty() && platform::write_output_file(args.record, recorder.script_text()).ok)
      std::fprintf(stderr, "nightshift: the recording so far is in %s\n", args.record.string().c_str());
    return 2;
  }
  stats.print("nightshift play");
  win->print_pass_times();
  if (!args.record.empty()) {
    platform::WriteResult w = platform::write_output_file(args.record, recorder.script_text(&engine));
    if (!w.ok) {
      std::fprintf(stderr, "nightshift: the recording was not written: %s\n", w.error.c_str());
      return 2;
    }
    std::printf("recorded %llu frames to %s (nightshift run %s replays them)\n",
                static_cast<unsigned long long>(recorder.frames()), args.record.string().c_str(),
                args.record.string().c_str());
  }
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
    // The picture a 1920x1080 window would show, banners and all.
    win->attach(engine, GameScreen::FixedPicture, false);
    // Open from the start, so the frame times it shows are the run's own.
    if (args.inspector || !args.select.empty()) win->set_inspector_open(engine, true);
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
    win->attach(e, GameScreen::ScriptOwned, false);
    if (args.inspector || !args.select.empty()) win->set_inspector_open(e, true);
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
  // The script's clock against the wall clock: `behind` is how far the
  // pictures lag the script's pace, `unshown` how long none was shown.
  double behind = 0, unshown = 0;
  engine::ScriptRunnerOptions o = script_options(project);
  o.setup = [&](engine::Engine& e, engine::ScriptContext& ctx) {
    project.setup_engine(e, &ctx);
    // A crash while the script is watched leaves a report, as one in play
    // does, in the configured data folder (the script's own is temporary);
    // standard error says where. The script itself replays it.
    if (std::string why = CrashReporter::arm(reports_data_folder(e)); !why.empty())
      std::fprintf(stderr, "nightshift: crash reports cannot be written: %s\n", why.c_str());
    CrashReporter::watch({&e, nullptr, script.string() + " (watched in the window)", 0, secret_values(e)});
    // The script's screen stays the size it has headless, so its pointer
    // positions mean the same; the window shows it scaled to fit.
    win->attach(e, GameScreen::ScriptOwned, true);
    frame_start = Clock::now();
    behind = unshown = 0;
  };
  o.teardown = [](engine::Engine& e, engine::ScriptContext& ctx) {
    CrashReporter::unwatch();
    end_game_modules(e, ctx);
  };
  o.on_frame = [&](engine::Engine& e) {
    if (!open) return;  // closed: the script runs on to its end headless
    open = win->pump(e, false);
    if (!open) {
      std::printf("window closed; the script runs on without it\n");
      return;
    }
    // At the script's own pace: one step of game time per frame. When
    // drawing cannot keep up, frames are left undrawn until the pictures
    // are back on time (but one is drawn at least every quarter second), so
    // a long script takes its own game time to watch, not that of every
    // frame drawn.
    const double step = double(e.time().unscaled_delta);
    if (behind <= step || unshown >= 0.25) {
      win->present(e);
      stats.frames++;
      unshown = 0;
    } else {
      unshown += step;
    }
    // The inspector's Pause holds the script between its frames; the time
    // held does not count as falling behind.
    bool held = false;
    while (open && !win->should_step()) {
      held = true;
      open = win->pump(e, false);
      if (open) win->present(e);
    }
    if (held) {
      behind = 0;
      frame_start = Clock::now();
    }
    stats.total += seconds_since(frame_start);
    behind += seconds_since(frame_start) - step;
    if (behind < 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(-behind));
      behind = 0;
    }
    frame_start = Clock::now();
  };
  engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), o);
  engine::ScriptResult r = runner.run_file(script);
  return report(script, r);
}

}  // namespace app::desktop
