#pragma once
// The subcommands of the nightshift executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct ScriptRunnerOptions;
}

namespace app {

class Project;

// How the command line runs session scripts: the project's systems and
// services in each run, the log echoed unless quiet.
engine::ScriptRunnerOptions runner_options(Project& project, bool quiet);

struct RunArgs {
  std::filesystem::path script;
  bool window = false;
  bool quiet = false;
  std::string start;  // start in this scene instead of the script's
  bool profile = false;  // time the frames phase by phase and print the sums
};
int command_run(Project& project, const RunArgs& args);

struct ValidateArgs {
  std::optional<std::filesystem::path> scenes;
  bool reach = false;  // also: every place a player must reach can be walked to
};
int command_validate(Project& project, const ValidateArgs& args);

int command_scenes(Project& project);

// Every registered class: fields (type, default, required), state,
// operations, records; as text or JSON.
int command_classes(Project& project, bool json);
// The registered behaviour classes that no scene or template places.
std::vector<std::string> unplaced_classes(const Project& project);
// `nightshift classes --unplaced`: those classes, one a line.
int command_unplaced(const Project& project);

struct ReachArgs {
  std::string scene;  // empty: every scene
};
// For the player's spawn of each scene, every object the player must reach
// and whether his ground joins it to the spawn; exit 1 when one cannot be
// reached and the scene does not say why that is fine.
int command_reach(Project& project, const ReachArgs& args);
// The unreachable objects of every scene, as errors of their scene files.
std::vector<std::string> reach_errors(Project& project);
// Gives the behaviours of runs made outside a session (bake, reach) a data
// folder of their own, so the player's settings and saves stay untouched.
// The folder's path (the caller removes it), or "" when none could be made.
std::string use_scratch_data_folder(Project& project, const char* command);

struct SoakArgs {
  double seconds = 5;   // of game time, per scene and seed
  int seeds = 2;
  std::string scene;    // one scene only; empty: every scene
  std::optional<std::filesystem::path> scenes;  // an extra folder of scene files (fixtures)
  double frame_budget_ms = 50;
  std::filesystem::path failures = "soak-failures";  // replay scripts of failed runs
  int seed = 0;         // only this seed (1 .. seeds); 0: seeds 1 .. seeds
  int jobs = 1;         // runs at a time, each in a process of its own
  bool leave = false;   // the monkey may pause and use the buttons that lead out of the scene
  std::vector<std::string> forward;  // global options (--content, --set) a child process is given
};
// The monkey from every scene with several seeds, checking invariants every
// frame; exit 0 when none broke, 1 otherwise, 2 for a wrong command line.
int command_soak(Project& project, const SoakArgs& args);

struct PlayArgs {
  std::string scene;
  std::string language;
  bool offline = false;
  std::filesystem::path record;  // writes the session's replay script here when it ends
  bool verbose = false;          // every log line on the terminal, not only warnings and errors
};
int command_play(Project& project, const PlayArgs& args);
// What `play --help` adds below the options: where each game starts and
// every scene of the content folder `content`, as --scene takes them.
std::string play_help_scenes(const std::filesystem::path& content);

struct ScreenshotArgs {
  std::string scene;
  double after = 1.0;
  std::filesystem::path script;
  std::filesystem::path out;
  bool inspector = false;  // the picture shows the inspector (F1) open
  std::string select;      // ... with this object (a path) selected
};
int command_screenshot(Project& project, const ScreenshotArgs& args);

// The window bench: a scene played in a 1280x720 window for `warmup` and
// then `frames` frames along a fixed camera path, with the percentiles of
// the frame time and of each drawing pass's time.
struct WindowBenchArgs {
  std::string scene;
  int frames = 600;
  int warmup = 60;
  int quality = 3;          // the graphics quality level
  bool all_effects = false; // every post-processing pass on, whatever the scene sets
  // How each pass is timed: "queries" (GPU timer queries), "finish" (wall
  // time between glFinish calls) or "" (finish on a software renderer,
  // queries on a graphics card).
  std::string pass_clock;
};
inline constexpr int k_max_bench_frames = 1000000;
// Exit 0 measured, 2 for a wrong scene, frame count or quality, or no window.
int command_window_bench(Project& project, const WindowBenchArgs& args);

struct BakeArgs {
  std::string scene;  // only this scene; empty for all
  bool quiet = false;
};
// Writes the navigation mesh of every scene read from a file next to it
// (scenes/NAME.yaml -> scenes/NAME.nav) unless the bake there is current.
// A scene that does not load is reported and left out; the exit code is 1
// only when a bake could not be written.
int command_bake(Project& project, const BakeArgs& args);

// The scenes a command works on: `scene` alone when one is named, else
// every scene. False (with a line on standard error) when no scene has that name.
bool scenes_to_visit(const Project& project, const std::string& scene, const char* command,
                     std::vector<std::string>& names);

// Reports content errors on standard error; true when there were any.
bool report_content_errors(const Project& project);

}  // namespace app
