#include "app/Commands.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/GameModules.h"
#include "app/Project.h"
#include "engine/content/Validator.h"
#include "engine/core/Engine.h"
#include "engine/script/ScriptRunner.h"

#if __has_include("app/desktop/Desktop.h") && defined(NIGHTSHIFT_HAVE_DESKTOP)
#include "app/desktop/Desktop.h"
#define NS_DESKTOP 1
#endif

namespace app {

bool report_content_errors(const Project& project) {
  auto& errs = project.content().errors();
  for (auto& e : errs) std::cerr << e.what() << "\n";
  return !errs.empty();
}

engine::ScriptRunnerOptions runner_options(Project& project, bool quiet) {
  engine::ScriptRunnerOptions o;
  o.default_start = project.first_scene();
  o.echo_log = !quiet;
  o.setup = [&project](engine::Engine& e, engine::ScriptContext& ctx) { project.setup_engine(e, &ctx); };
  o.teardown = [](engine::Engine& e, engine::ScriptContext& ctx) { end_game_modules(e, ctx); };
  return o;
}

namespace {
int run_script(Project& project, const std::filesystem::path& script, bool quiet, const std::string& start = {}) {
  auto options = runner_options(project, quiet);
  options.start_override = start;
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
#ifdef NS_DESKTOP
    return desktop::run_script_in_window(project, args.script);
#else
    std::fprintf(stderr, "this build has no desktop window; running headless\n");
#endif
  }
  return run_script(project, args.script, args.quiet, args.start);
}

int command_validate(Project& project, const ValidateArgs& args) {
  if (args.scenes) project.content().load_scenes(*args.scenes);
  bool bad = report_content_errors(project);
  engine::ValidationOptions vo;
  if (!project.first_scene().empty()) vo.keep_alive_from.push_back(project.first_scene());
  auto more = engine::validate_content(project.content(), vo);
  for (auto& e : more) std::cerr << e.what() << "\n";
  if (bad || !more.empty()) {
    std::fprintf(stderr, "validate: %zu error(s)\n", project.content().errors().size() + more.size());
    return 2;
  }
  std::printf("validate: %zu scenes and %zu templates are sound\n", project.content().scenes().size(),
              project.content().template_paths().size());
  return 0;
}

int command_scenes(Project& project) {
  if (report_content_errors(project)) return 2;
  for (auto& n : project.content().scene_names()) std::printf("%s\n", n.c_str());
  return 0;
}

int command_play(Project& project, const PlayArgs& args) {
  if (report_content_errors(project)) return 2;
#ifdef NS_DESKTOP
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((display && *display) || (wayland && *wayland)) return desktop::play(project, args);
  std::printf("nightshift: no display to open a window on.\n");
#else
  std::printf("nightshift: this build has no desktop window.\n");
#endif
  std::filesystem::path walk = project.content_dir() / "walkthroughs" / "story.yaml";
  std::error_code ec;
  if (std::filesystem::exists(walk, ec)) {
    std::printf("Playing the story walkthrough headless instead: %s\n", walk.string().c_str());
    return run_script(project, walk, false);
  }
  std::printf("Nothing is playable yet: the games' scenes have not been built.\n");
  return 0;
}

int command_screenshot(Project& project, const ScreenshotArgs& args) {
  if (report_content_errors(project)) return 2;
#ifdef NS_DESKTOP
  return desktop::screenshot(project, args);
#else
  (void)args;
  std::fprintf(stderr, "screenshot needs the desktop build (cmake -DNIGHTSHIFT_DESKTOP=ON)\n");
  return 2;
#endif
}

}  // namespace app
