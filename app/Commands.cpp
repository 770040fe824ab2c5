/*
 * Carries out the commands that run, check, bake, list, play and picture a project's scenes, and
 * returns their exit codes. Most refuse content with errors by returning 2, while validate goes on
 * to collect further findings and bake still handles the scenes that load. Commands that can use a
 * window try the front end in this process first, then hand over to another one, and run and play
 * can fall back to a headless script. Such headless runs pass through run_script, which ties the
 * project's setup, the crash reporter and an optional profile to the life of the engine.
 */
#include "app/Commands.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include <unistd.h>

#include "app/CrashReporter.h"
#include "app/FrameProfile.h"
#include "app/FrontEnd.h"
#include "app/GameModules.h"
#include "app/Project.h"
#include "platform/fs/ScratchFolder.h"
#include "engine/content/SceneCache.h"
#include "engine/content/Validator.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/PlayerNav.h"
#include "engine/physics/CharacterMover.h"
#include "engine/script/ScriptRunner.h"
#include "platform/fs/OutputFile.h"


namespace app {

// `names` is emptied first, so after a false return it holds nothing from an earlier use.
// `command` only begins the error line.
bool scenes_to_visit(const Project& project, const std::string& scene, const char* command,
                     std::vector<std::string>& names) {
  names.clear();
  if (scene.empty()) {
    names = project.content().scene_names();
    return true;
  }
  if (!project.content().scene(scene)) {
    std::fprintf(stderr, "%s: no scene named \"%s\"\n", command, scene.c_str());
    return false;
  }
  names.push_back(scene);
  return true;
}

// Prints the errors gathered so far. Files are parsed as they are needed, so a caller that wants
// the errors of every file calls parse_all() first.
bool report_content_errors(const Project& project) {
  auto& errs = project.content().errors();
  for (auto& e : errs) std::cerr << e.what() << "\n";
  return !errs.empty();
}

// The setup hook keeps a reference to the project, so the project must outlive the options and
// every runner made from them.
engine::ScriptRunnerOptions runner_options(Project& project, bool quiet) {
  engine::ScriptRunnerOptions o;
  o.default_start = project.first_scene();
  o.echo_log = !quiet;
  o.setup = [&project](engine::Engine& e, engine::ScriptContext& ctx) { project.setup_engine(e, &ctx); };
  o.teardown = [](engine::Engine& e, engine::ScriptContext& ctx) { end_game_modules(e, ctx); };
  return o;
}

namespace {
int run_script(Project& project, const std::filesystem::path& script, bool quiet, const std::string& start = {},
               FrameProfile* profile = nullptr) {
  auto options = runner_options(project, quiet);
  options.start_override = start;
  // A crash in a headless run says where it happened, with the stack, on
  // standard error.
  CrashReporter::arm({});
  // This replaces the setup hook from runner_options, and the teardown below replaces the other,
  // so both repeat what those did: setup_engine here, end_game_modules there. A step added to
  // runner_options must be added here too. The profile is a plain pointer, owned by command_run
  // for the whole run.
  options.setup = [&project, script, profile](engine::Engine& e, engine::ScriptContext& ctx) {
    project.setup_engine(e, &ctx);
    if (profile) profile->attach(e);
    CrashReporter::watch({&e, nullptr, script.string(), 0, {}});
  };
  // Undoes the setup in reverse: the crash reporter lets go of the engine first, so that no
  // handler reads an engine being taken apart, and the profile finishes before the game modules
  // end.
  options.teardown = [profile](engine::Engine& e, engine::ScriptContext& ctx) {
    CrashReporter::unwatch();
    if (profile) profile->finish(e);
    end_game_modules(e, ctx);
  };
  engine::ScriptRunner runner(project.registry(), project.content(), project.commands(), options);
  engine::ScriptResult r = runner.run_file(script);
  if (r.exit_code == 0) {
    std::printf("%s: every expectation held (%llu frames, %.2f s of game time)\n", script.string().c_str(),
                static_cast<unsigned long long>(r.frames), r.game_time);
  } else {
    std::fprintf(stderr, "%s\n", r.message.c_str());
  }
  return r.exit_code;
}
}  // namespace

int command_run(Project& project, const RunArgs& args) {
  if (report_content_errors(project)) return 2;
  if (args.window) {
    // A front end in this process runs the script itself. Without one, an available window means
    // handing over, and only when neither exists does the run go on headless.
    if (auto* w = window_front_end()) return w->run_script_in_window(project, args.script);
    if (window_available()) return hand_over_to_window();
    std::fprintf(stderr, "this build has no desktop window; running headless\n");
  }
  if (!args.profile) return run_script(project, args.script, args.quiet, args.start);
  // Lives here because the hooks in run_script point at it. The sums are printed even when the
  // script failed, and the script's exit code is kept.
  FrameProfile profile;
  const int code = run_script(project, args.script, args.quiet, args.start, &profile);
  profile.print(stdout);
  return code;
}

int command_validate(Project& project, const ValidateArgs& args) {
  project.content().use_scene_cache(false);  // every file read as it is written
  // A folder without scenes has nothing that could be sound.
  std::vector<std::string> empty;
  // Reported only when there are no content errors, since those may already explain why no scene
  // is there.
  if (project.content().scene_names().empty() && project.content().errors().empty())
    empty.push_back("validate: the content folder " + project.content_dir().string() + " holds no scenes (expected " +
                    (project.content_dir() / "scenes").string() + "/*.yaml)");
  if (args.scenes && project.content().load_scenes(*args.scenes) == 0)
    empty.push_back("validate --scenes " + args.scenes->string() + ": the folder holds no scene files (*.yaml)");
  project.content().parse_all();  // every file, not only those a run has needed
  bool bad = report_content_errors(project);
  for (const std::string& e : empty) std::cerr << e << "\n";
  bad = bad || !empty.empty();
  engine::ValidationOptions vo;
  if (!project.first_scene().empty()) vo.keep_alive_from.push_back(project.first_scene());
  auto more = engine::validate_content(project.content(), vo);
  for (auto& e : more) std::cerr << e.what() << "\n";
  // These are warnings: they neither count as errors nor change the exit code. Without scenes they
  // are skipped, as every behaviour class would be listed.
  if (!project.content().scene_names().empty())
    for (const std::string& cls : unplaced_classes(project))
      std::cerr << "warning: the behaviour class " << cls << " is placed in no scene or template\n";
  std::size_t unreachable = 0;
  // Reach is checked only when everything before it passed, so the total below is either the sum
  // of the other findings or the unreachable objects alone. Two content errors and three
  // validation errors give 5, with reach not run.
  if (args.reach && !bad && more.empty()) {
    // The comma makes both parts the loop's body, so each printed error is also counted.
    for (const std::string& e : reach_errors(project)) std::cerr << e << "\n", ++unreachable;
  }
  if (bad || !more.empty() || unreachable) {
    std::fprintf(stderr, "validate: %zu error(s)\n",
                 project.content().errors().size() + empty.size() + more.size() + unreachable);
    return 2;
  }
  std::printf("validate: %zu scenes and %zu templates are sound\n", project.content().scenes().size(),
              project.content().template_paths().size());
  return 0;
}

// The override stays on the project after the return, so call this before setting up the engines
// that should use the folder. On failure nothing is overridden.
std::string use_scratch_data_folder(Project& project, const char* command) {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  const std::filesystem::path scratch = platform::make_scratch_folder(base, "nightshift-scratch", platform::OnInterrupt::Remove);
  if (scratch.empty()) {
    std::fprintf(stderr, "%s: cannot make a scratch data folder in %s\n", command, base.string().c_str());
    return {};
  }
  project.set_override("data.folder", scratch.string());
  return scratch.string();
}

int command_bake(Project& project, const BakeArgs& args) {
  // Content errors are reported, and the scenes that load are baked all the
  // same: the build runs this, and a broken scene must not stop it. Every
  // scene is parsed from its file, and its parsed form written beside it.
  project.content().use_scene_cache(false);
  report_content_errors(project);
  std::vector<std::string> names;
  if (!scenes_to_visit(project, args.scene, "bake", names)) return 2;
  // Loading a scene runs its behaviours: give them a data folder of their
  // own, so that baking never touches the player's settings and saves, and
  // a device without network.
  const std::string scratch = use_scratch_data_folder(project, "bake");
  if (scratch.empty()) return 2;
  // `baked` and `current` count mesh files, not scenes: one scene can add its own mesh and the
  // player's standing and crouched ones.
  int failures = 0, baked = 0, current = 0;
  for (auto& name : names) {
    // Each scene gets a new engine, so nothing a behaviour did in one scene reaches the next. The
    // device is put offline before the project sets up its systems.
    engine::Engine engine(project.registry(), &project.content());
    engine.device().online = false;
    project.setup_engine(engine, nullptr);
    engine.load_scene_now(name);
    // A failed load shows as a scene name other than the one asked for. The log is printed for the
    // reason, but the scene is not added to `failures`, so the exit code can still be 0.
    if (engine.scene_name() != name) {
      for (auto& line : engine.log().lines()) std::fprintf(stderr, "%s\n", line.c_str());
      std::fprintf(stderr, "bake: %s: the scene does not load; not baked\n", name.c_str());
      continue;
    }
    auto* nav = engine.system<engine::NavigationSystem>();
    if (!nav) continue;
    std::filesystem::path file = nav->bake_path();
    if (file.empty()) continue;
    // The player's own meshes, for walks by input and the reach check: his
    // capsule standing, and crouched when his rig crouches lower.
    engine::CharacterMover* mover = nullptr;
    if (engine::find_player(engine, &mover)) {
      const engine::NavSettings standing = engine::player_nav_settings(*mover);
      engine::NavSettings crouched;
      // The first call fills `crouched`, so it must come before the comparison. Heights of 1.8
      // standing and 1.2 crouched give a second mesh; equal heights give none.
      const bool crouches = engine::crouched_nav_settings(*mover, crouched) && crouched.agent_height < standing.agent_height;
      std::error_code ec;
      if (!crouches) std::filesystem::remove(nav->player_bake_path(true), ec);  // only ever read as stale
      for (const bool low : {false, true}) {
        if (low && !crouches) continue;
        std::string error;
        // The from-bake flag and the key read below take no settings, so they are asked in the
        // same pass, before the loop requests the other stance.
        engine::NavMesh* mesh = nav->player_mesh(low ? crouched : standing, &error);
        const std::filesystem::path player_file = nav->player_bake_path(low);
        if (mesh && !nav->player_mesh_from_bake()) {
          if (!mesh->save(player_file, nav->player_mesh_key(), &error)) {
            std::fprintf(stderr, "bake: %s: %s\n", name.c_str(), error.c_str());
            ++failures;
          } else {
            ++baked;
            std::printf("bake: %s: wrote %s (%d tiles, %d polygons)\n", name.c_str(), player_file.string().c_str(),
                        mesh->tile_count(), mesh->polygon_count());
          }
        } else if (mesh) {
          ++current;
        }
      }
    }
    std::error_code ec;
    // Tested before the missing mesh below, because that branch deletes the bake file, while this
    // one must keep or write it.
    if (nav->nothing_walkable()) {
      // Geometry with nothing to stand on: the bake says so, and a load
      // does not build the mesh again to find it out.
      if (nav->nothing_walkable_from_bake()) {
        ++current;
        if (!args.quiet) std::printf("bake: %s: %s is up to date\n", name.c_str(), file.string().c_str());
      } else if (std::string error; !engine::NavMesh::save_nothing_walkable(file, nav->geometry_key(), &error)) {
        std::fprintf(stderr, "bake: %s: %s\n", name.c_str(), error.c_str());
        ++failures;
      } else {
        ++baked;
        std::printf("bake: %s: wrote %s (nothing walkable)\n", name.c_str(), file.string().c_str());
      }
      continue;
    }
    if (!nav->mesh()) {
      // No navigation: an old bake would only be read as stale.
      if (std::filesystem::remove(file, ec) && !args.quiet) std::printf("bake: %s: no navigation, %s removed\n", name.c_str(), file.string().c_str());
      continue;
    }
    if (nav->mesh_from_bake()) {
      ++current;
      if (!args.quiet) std::printf("bake: %s: %s is up to date\n", name.c_str(), file.string().c_str());
      continue;
    }
    std::string error;
    if (!nav->mesh()->save(file, nav->mesh_key(), &error)) {
      std::fprintf(stderr, "bake: %s: %s\n", name.c_str(), error.c_str());
      ++failures;
      continue;
    }
    ++baked;
    std::printf("bake: %s: wrote %s (%d tiles, %d polygons)\n", name.c_str(), file.string().c_str(),
                nav->mesh()->tile_count(), nav->mesh()->polygon_count());
  }
  std::error_code ec;
  // The engines ended with their loop passes, so none still uses the folder. A failed removal is
  // ignored and does not fail the bake.
  std::filesystem::remove_all(scratch, ec);
  // The parsed scenes, so that a run's first load of each reads no YAML.
  int parsed_written = 0, parsed_current = 0;
  const std::uint64_t signature = project.content().scene_cache_signature();
  for (auto& name : names) {
    const engine::SceneDesc* scene = project.content().scene(name);
    // A scene that could not be parsed, or that has no source hash, gets no parsed form and is not
    // counted as a failure.
    if (!scene || !scene->source_hash) continue;
    bool written = false;
    std::string error;
    // Success with `written` still false means the file there was already current.
    if (!engine::write_scene_cache(project.content().bake_folder(), *scene, signature, &written, &error)) {
      std::fprintf(stderr, "bake: %s: %s\n", name.c_str(), error.c_str());
      ++failures;
      continue;
    }
    if (written) {
      ++parsed_written;
      if (!args.quiet) std::printf("bake: %s: wrote %s\n", name.c_str(), engine::scene_cache_path(project.content().bake_folder(), scene->file).string().c_str());
    } else {
      ++parsed_current;
    }
  }
  // Quiet hides the summary only while nothing failed.
  if (!args.quiet || failures)
    std::printf("bake: %d written, %d up to date, %d failed; parsed scenes: %d written, %d up to date\n", baked, current,
                failures, parsed_written, parsed_current);
  return failures ? 1 : 0;
}

int command_scenes(Project& project) {
  if (report_content_errors(project)) return 2;
  for (auto& n : project.content().scene_names()) std::printf("%s\n", n.c_str());
  return 0;
}

// Help must work without a project at hand, so this opens one of its own, and a missing folder
// gives an empty text instead of an error.
std::string play_help_scenes(const std::filesystem::path& content) {
  std::error_code ec;
  if (!std::filesystem::is_directory(content, ec)) return "";
  Project project(content);
  std::string out = "Where to start (--scene NAME):\n  the story game: " + project.first_scene() +
                    " (the default)\n  the chapter game: main (nightshift play --scene main)\nEvery scene:\n";
  std::string line = " ";
  for (const std::string& name : project.content().scene_names()) {
    std::string shown = name;
    if (name.find(' ') != std::string::npos) {  // as a shell wants it
      shown.insert(shown.begin(), '"');
      shown.push_back('"');
    }
    // The 1 is the space before the name. A line of 60 characters still takes a name of 17, making
    // 78; with 18 it is written out and a new one begun. Quotes count, as they are added first.
    if (line.size() + shown.size() + 1 > 78) {
      out.append(line).push_back('\n');
      line.assign(1, ' ');
    }
    line.push_back(' ');
    line.append(shown);
  }
  out.append(line).push_back('\n');
  return out;
}

int command_play(Project& project, const PlayArgs& args) {
  if (report_content_errors(project)) return 2;
  // Refused before the game starts, not when the session is over.
  if (!args.record.empty())
    if (std::string why = platform::check_output_path(args.record); !why.empty()) {
      std::fprintf(stderr, "nightshift play --record: %s\n", why.c_str());
      return 2;
    }
  if (window_available()) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display. The window is tried only when X11 or
    // Wayland names one; otherwise play goes on to the headless walkthrough.
    if ((display && *display) || (wayland && *wayland)) {
      if (auto* w = window_front_end()) return w->play(project, args);
      return hand_over_to_window();
    }
    std::printf("nightshift: no display to open a window on.\n");
  } else {
    std::printf("nightshift: this build has no desktop window.\n");
  }
  if (!args.record.empty())
    std::printf("nightshift: --record records a session in the window; nothing is recorded headless.\n");
  std::filesystem::path walk = project.content_dir() / "walkthroughs" / "played" / "story.yaml";
  std::error_code ec;
  if (std::filesystem::exists(walk, ec)) {
    std::printf("Playing the story walkthrough headless instead: %s\n", walk.string().c_str());
    // The walkthrough's exit code becomes that of play, so a broken expectation shows there. With
    // no walkthrough file, play says so and returns 0.
    return run_script(project, walk, false);
  }
  std::printf("Nothing is playable yet: the games' scenes have not been built.\n");
  return 0;
}

int command_screenshot(Project& project, const ScreenshotArgs& args) {
  if (report_content_errors(project)) return 2;
  if (!args.out.empty())
    if (std::string why = platform::check_output_path(args.out); !why.empty()) {
      std::fprintf(stderr, "nightshift screenshot --out: %s\n", why.c_str());
      return 2;
    }
  // Unlike run and play there is no headless fallback: without a window the command returns 2. The
  // output path was checked above, before a scene is opened.
  if (auto* w = window_front_end()) return w->screenshot(project, args);
  if (window_available()) return hand_over_to_window();
  std::fprintf(stderr, "screenshot needs the desktop build (cmake -DNIGHTSHIFT_DESKTOP=ON)\n");
  return 2;
}

}  // namespace app
