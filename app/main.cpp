// nightshift: the two games in a window, or headless runs of session scripts.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/Commands.h"
#include "app/FrontEnd.h"
#include "app/Project.h"
#include "engine/script/ScriptArgs.h"
#include "platform/config/Config.h"

namespace {

// Prints the message and gives the exit code for a wrong command line, so that callers can return
// it directly.
int usage_error(const std::string& message) {
  std::fprintf(stderr, "nightshift: %s\n", message.c_str());
  return 2;
}

}  // namespace

#ifdef NIGHTSHIFT_WINDOW_BINARY
#include "app/desktop/Desktop.h"
#include "app/desktop/WindowBench.h"
#endif
#ifdef NIGHTSHIFT_TEST_TRIGGERS
// Test builds only: keys that crash, throw or log an error on purpose.
#include "tests/desktop/TestTriggers.h"
#endif

// Works in three stages: describe the command line, parse and check it, then open the project and
// hand over to one command. The options write straight into the argument structs, which must
// therefore outlive the parse, and a field whose option is not given keeps its default. The
// command's own result becomes the exit code.
int main(int argc, char** argv) {
  app::set_command_line(argc, argv);
#ifdef NIGHTSHIFT_WINDOW_BINARY
  // nightshift-window: the same command line, with the window front end.
  static const app::WindowFrontEnd front_end{app::desktop::play, app::desktop::screenshot,
                                             app::desktop::run_script_in_window, app::desktop::window_bench};
  // Only the address is handed over, so the table is static and lasts as long as the program.
  app::set_window_front_end(&front_end);
#endif
  CLI::App cli{"nightshift: two first-person horror games on one small engine"};
  // One command, or the window bench, which runs without one.
  const bool bench_asked = std::any_of(argv + 1, argv + argc, [](const char* a) {
    const std::string_view s(a);
    return s == "--bench" || s.rfind("--bench=", 0) == 0;
  });
  // With the bench the least number is 0, otherwise 1; the most is 1 in both cases, so two
  // commands in one call are refused by the parser.
  cli.require_subcommand(bench_asked ? 0 : 1, 1);
  std::string content_dir;
  cli.add_option("--content", content_dir, "content folder (scenes, templates, config)");
  // Kept as the raw key=value strings: they are split and checked after the parse, and the soak
  // command passes them on unchanged.
  std::vector<std::string> settings;
  cli.add_option("--set", settings, "a setting over content/config/settings.yaml and the environment: key=value (repeatable)");

  app::WindowBenchArgs bench;
  const char* bench_group = "Window bench";
  // The pointer is kept for two uses: the options below name it in needs, so that the parser
  // refuses them without --bench, and its count later tells whether the bench was asked for.
  auto* o_bench = cli.add_option("--bench", bench.scene,
                                 "play SCENE in a 1280x720 window along a fixed camera path and print the frame times' "
                                 "median, 95th and 99th percentiles and each drawing pass's time")
                      ->type_name("SCENE")
                      ->group(bench_group);
  cli.add_option("--frames", bench.frames, "frames measured (default 600)")
      ->type_name("N")
      ->needs(o_bench)
      ->group(bench_group);
  cli.add_option("--warmup", bench.warmup, "frames played first and not measured (default 60)")
      ->type_name("N")
      ->needs(o_bench)
      ->group(bench_group);
  cli.add_option("--quality", bench.quality, "graphics quality level, 0 Very Low to 5 Ultra (default 3)")
      ->type_name("Q")
      ->needs(o_bench)
      ->group(bench_group);
  cli.add_flag("--all-effects", bench.all_effects,
               "ambient occlusion, anti-aliasing and motion blur on, whatever the scene sets")
      ->needs(o_bench)
      ->group(bench_group);
  // Left empty when not given, which makes the bench choose by the renderer's name. The check lets
  // no other words through.
  cli.add_option("--pass-clock", bench.pass_clock,
                 "how each pass is timed: queries (GPU timer queries) or finish (wall time between glFinish calls); "
                 "default finish on a software renderer, queries on a graphics card")
      ->check(CLI::IsMember({"queries", "finish"}))
      ->needs(o_bench)
      ->group(bench_group);

  app::PlayArgs play;
  // The subcommand's pointer is kept because it converts to true once the parser has met that
  // command; the dispatch at the end relies on this.
  auto* c_play = cli.add_subcommand("play", "play the games in a window, from the splash");
  c_play->add_option("--scene", play.scene, "start in this scene");
  c_play->add_option("--language", play.language, "device language (English, Russian, German, ...)");
  c_play->add_flag("--offline", play.offline, "as if the device had no network");
  c_play->add_option("--record", play.record, "write the session as a script that nightshift run replays (FILE.yaml)");
  c_play->add_flag("--verbose", play.verbose, "every line of the game's log on the terminal (it always goes to the log file)");
  // A function rather than a finished text, since content_dir is still empty here. It is called
  // when the help is printed, and holds content_dir by reference to see its value then.
  c_play->footer([&content_dir] {
    return app::play_help_scenes(content_dir.empty() ? app::default_content_dir() : std::filesystem::path(content_dir));
  });

  // The script is a positional argument and required, so a run without one fails in the parser and
  // not in the command.
  app::RunArgs run;
  auto* c_run = cli.add_subcommand("run", "run a session script headless; exit 0 passed, 1 failed, 2 wrong script or scene");
  c_run->add_option("script", run.script, "the script file")->required();
  c_run->add_flag("--window", run.window, "watch the run in a window");
  c_run->add_flag("--quiet", run.quiet, "do not echo the game's log");
  c_run->add_option("--start", run.start, "start in this scene instead of the script's");
  c_run->add_flag("--profile", run.profile, "time each phase of the frames and print the sums at the end");

  app::ValidateArgs validate;
  // A string of its own, copied into the arguments only when it is not empty, so the field
  // otherwise keeps its default.
  std::string extra_scenes;
  auto* c_validate = cli.add_subcommand("validate", "load and check all content");
  c_validate->add_option("--scenes", extra_scenes, "an extra folder of scene files");
  c_validate->add_flag("--reach", validate.reach, "also: the player can walk to every place each scene waits for him");

  app::ReachArgs reach;
  auto* c_reach = cli.add_subcommand("reach", "for the player's spawn, every object he must reach and whether he can walk there");
  c_reach->add_option("scene", reach.scene, "the scene (default: every scene)");
  // Used by main itself: the folder is loaded into the project's content before the command
  // starts.
  std::string reach_scenes;
  c_reach->add_option("--scenes", reach_scenes, "an extra folder of scene files");

  auto* c_scenes = cli.add_subcommand("scenes", "list the scene names");

  app::SoakArgs soak;
  auto* c_soak = cli.add_subcommand("soak", "random input from every scene with several seeds, checking invariants every frame");
  // The ranges here are enforced by the parser, so the command does not start with a time, count
  // or budget outside them; a value such as 0 seconds is a usage error.
  c_soak->add_option("--seconds", soak.seconds, "seconds of game time per scene and seed (default 5)")->check(CLI::Range(0.1, 86400.0));
  c_soak->add_option("--seeds", soak.seeds, "seeds per scene (default 2)")->check(CLI::Range(1, 1000));
  c_soak->add_option("--scene", soak.scene, "one scene only");
  std::string soak_scenes;
  c_soak->add_option("--scenes", soak_scenes, "an extra folder of scene files");
  c_soak->add_option("--frame-budget-ms", soak.frame_budget_ms, "longest frame allowed (default 50 ms)")->check(CLI::Range(0.1, 10000.0));
  c_soak->add_option("--failures", soak.failures, "folder for the replay scripts of failed runs (default soak-failures)");
  // The same range as --seeds allows for the count.
  c_soak->add_option("--seed", soak.seed, "only this seed")->check(CLI::Range(1, 1000));
  c_soak->add_option("--jobs", soak.jobs, "runs at a time, each in a process of its own (default 1)")->check(CLI::Range(1, 256));
  c_soak->add_flag("--leave", soak.leave, "the monkey may also pause and press the buttons that lead out of the scene");

  // The two flags of this command are not exclusive for the parser; when both are given,
  // --unplaced decides, as the dispatch tests it first.
  bool classes_json = false;
  auto* c_classes = cli.add_subcommand("classes", "every registered class with its fields, state, operations and records");
  c_classes->add_flag("--json", classes_json, "the same as JSON, for tools");
  bool classes_unplaced = false;
  c_classes->add_flag("--unplaced", classes_unplaced, "only the behaviour classes that no scene or template places");

  app::ScreenshotArgs shot;
  auto* c_shot = cli.add_subcommand("screenshot", "render a scene after some game time to a PNG");
  c_shot->add_option("--scene", shot.scene, "the scene");
  // Its range is checked after the parse, against the longest time a script may last.
  c_shot->add_option("--after", shot.after, "seconds of game time first");
  c_shot->add_option("--script", shot.script, "a script to run first");
  // The only option of this command that must be given.
  c_shot->add_option("--out", shot.out, "the PNG file")->required();
  c_shot->add_flag("--inspector", shot.inspector, "with the inspector (F1) open");
  c_shot->add_option("--select", shot.select, "the object (a path) the inspector shows");

  app::BakeArgs bake;
  // Without --scene the argument keeps its default.
  auto* c_bake = cli.add_subcommand("bake", "write each scene's navigation mesh next to it (scenes/NAME.nav) where it is missing or stale");
  c_bake->add_option("--scene", bake.scene, "only this scene");
  c_bake->add_flag("--quiet", bake.quiet, "print only what was written");

  try {
    // A request for help also arrives as a ParseError. The exit call prints the help or the error
    // and returns the library's own code, which is folded into 0 or 2 so that scripts see one code
    // for every wrong command line.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help and --version answer 0; every wrong command line is a usage error, 2.
    return cli.exit(e) == 0 ? 0 : 2;
  }
  // From here on the parser's count decides, not the scan of the raw arguments, which could also
  // have matched a word that was meant as something else.
  const bool benching = o_bench->count() > 0;
  // The parser allows one subcommand beside --bench, as its most is 1 either way, so the pair has
  // to be refused here.
  if (benching && cli.get_subcommands().size() > 0)
    return usage_error("--bench runs on its own, without " + cli.get_subcommands().front()->get_name());
  // Needed although the parser can require a subcommand: if the raw scan saw --bench but the
  // parser did not take it as the option, the requirement had been lowered to 0.
  if (!benching && cli.get_subcommands().empty())
    return usage_error("A subcommand is required (nightshift --help lists them)");
  // Covers the checks, the opening of the project and the command itself: an exception from any of
  // them ends as one line on stderr and exit code 2.
  try {
    const std::filesystem::path content =
        content_dir.empty() ? app::default_content_dir() : std::filesystem::path(content_dir);
    std::error_code ec;
    // With the error code passed in, a path that cannot be examined gives false instead of an
    // exception, and so the same message as a missing folder.
    if (!std::filesystem::is_directory(content, ec)) return usage_error("--content " + content.string() + ": no such folder");
    // Tested before the project is opened, so a mistyped folder is reported at once; an empty
    // string means the option was not given.
    if (*c_validate && !extra_scenes.empty() && !std::filesystem::is_directory(extra_scenes, ec))
      return usage_error("validate --scenes " + extra_scenes + ": no such folder");
    // Written as the negation of what is allowed, so that NaN and infinity are refused together
    // with negative and too long times.
    if (*c_shot && !(std::isfinite(shot.after) && shot.after >= 0 && shot.after <= engine::k_max_script_seconds))
      return usage_error("screenshot --after: expected seconds from 0 to " +
                         std::to_string(static_cast<int>(engine::k_max_script_seconds)));
    // Every override is checked against the content's settings file, and
    // set, before anything is opened.
    std::vector<std::pair<std::string, std::string>> overrides;
    // The settings file is read here only when there is something to check against it.
    if (!settings.empty()) {
      const platform::Config known = platform::Config::load_file(platform::Config::default_path(content));
      for (auto& s : settings) {
        // Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c". "=b" has no
        // key and is refused; "a=" passes with an empty value, which check_override then judges.
        auto eq = s.find('=');
        if (eq == std::string::npos || eq == 0) return usage_error("--set expects key=value, found \"" + s + "\"");
        std::string key = s.substr(0, eq), value = s.substr(eq + 1);
        // The answer is the reason for refusing, and an empty one means the override is accepted.
        // One bad override ends the program before any has been applied.
        if (std::string why = known.check_override(key, value); !why.empty()) return usage_error("--set " + s + ": " + why);
        overrides.emplace_back(std::move(key), std::move(value));
      }
    }
    app::Project project(content);
    // Applied in the order of the command line, and before any command gets the project.
    for (auto& [key, value] : overrides) project.set_override(key, value);
#ifdef NIGHTSHIFT_TEST_TRIGGERS
    // Registered before the dispatch, so that it is in place whichever command runs.
    project.add_run_setup(tests::install_test_triggers);
#endif
    // The bench is tested first; after it at most one of the subcommands can be true, so the order
    // of the tests below does not change which one runs.
    if (benching) return app::command_window_bench(project, bench);
    if (*c_play) return app::command_play(project, play);
    if (*c_run) return app::command_run(project, run);
    if (*c_validate) {
      if (!extra_scenes.empty()) validate.scenes = extra_scenes;
      return app::command_validate(project, validate);
    }
    if (*c_scenes) return app::command_scenes(project);
    if (*c_bake) return app::command_bake(project, bake);
    if (*c_soak) {
      if (!soak_scenes.empty()) soak.scenes = soak_scenes;
      // Arguments to pass on to other runs of the program. The content path is made absolute, so
      // it means the same folder from any working directory.
      soak.forward = {"--content", std::filesystem::absolute(content).string()};
      // Each setting goes as two separate arguments, so a value with spaces needs no quoting: a
      // setting "a=1" adds "--set" and then "a=1".
      for (auto& s : settings) {
        soak.forward.push_back("--set");
        soak.forward.push_back(s);
      }
      return app::command_soak(project, soak);
    }
    // The --json flag reaches only the full listing; the list of unplaced classes is called
    // without it.
    if (*c_classes) return classes_unplaced ? app::command_unplaced(project) : app::command_classes(project, classes_json);
    if (*c_reach) {
      // This folder is tested only now, with the project already open, and its scenes must be
      // loaded before the command so that it can find them by name.
      if (!reach_scenes.empty()) {
        if (!std::filesystem::is_directory(reach_scenes, ec)) return usage_error("reach --scenes " + reach_scenes + ": no such folder");
        project.content().load_scenes(reach_scenes);
      }
      return app::command_reach(project, reach);
    }
    if (*c_shot) return app::command_screenshot(project, shot);
  } catch (const std::exception& e) {
    // Exit code 2 here is the same as for a usage error, so a caller tells the two apart only by
    // the message.
    std::fprintf(stderr, "nightshift: %s\n", e.what());
    return 2;
  }
  // Each subcommand declared above has its own return, so this is reached only if a new one is
  // added without a branch here; it then fails instead of seeming to succeed.
  return 2;
}
