#pragma once
// Runs a session script headless: a fixed time step, a seed, scripted input
// and expectations. Exit codes: 0 every expectation held, 1 one failed,
// 2 the script or a scene is wrong.
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/script/ScriptContext.h"

namespace engine {

class Registry;
class Content;
class Engine;

struct ScriptResult {
  int exit_code = 0;
  std::string message;   // what failed, where; empty on success
  std::uint64_t frames = 0;
  double game_time = 0;
};

struct ScriptRunnerOptions {
  std::string default_start;  // the first scene when a script names none
  std::string start_override;  // when set, the run starts here whatever the script says
  bool echo_log = true;       // game log lines to standard output
  // Called with the new engine before the start scene loads: systems and
  // services are installed here.
  std::function<void(Engine&, ScriptContext&)> setup;
  // Called after the start scene is loaded (e.g. to add what the first
  // scene would have made when a script starts elsewhere).
  std::function<void(Engine&, ScriptContext&)> after_start;
  // Called when the run ends, before the engine goes.
  std::function<void(Engine&, ScriptContext&)> teardown;
  // Called after each frame (e.g. a window that watches the run).
  std::function<void(Engine&)> on_frame;
};

class ScriptRunner final : public ScriptContext {
 public:
  ScriptRunner(const Registry& registry, Content& content, const ScriptCommands& commands,
               ScriptRunnerOptions options);
  ~ScriptRunner() override;

  ScriptResult run_file(const std::filesystem::path& file);
  ScriptResult run_text(const std::string& text, const std::string& file);

  // ScriptContext
  Engine& engine() override { return *engine_; }
  void advance(int frames) override;
  int frames_for(double seconds) const override;
  float step_seconds() const override { return step_; }
  SceneObject* find_object(const std::string& address) override;
  SceneObject& object(const YAML::Node& at) override;
  Component* find_component(const std::string& address, const std::string& cls) override;
  [[noreturn]] void error(const YAML::Node& at, const std::string& message) override;
  [[noreturn]] void fail(const YAML::Node& at, const std::string& message) override;
  Value value_of(const YAML::Node& n) override;
  std::optional<std::string> screen_covered() override;
  void check_each_frame(const YAML::Node& at, FrameCheck check) override;

 private:
  void run_steps(const YAML::Node& steps);
  void run_step(const YAML::Node& step);
  void run_expect(const YAML::Node& args);
  // Whether the expectation `args` holds (nullopt) or what does not; with
  // `explain` false, the verdict of a "not" is left empty (only its being
  // there counts while a wait goes on).
  std::optional<std::string> check(const YAML::Node& args, bool explain = true);
  void add_builtin_commands();
  // Makes a new application run on the script's settings and loads `scene`.
  void start_run(const std::string& scene);
  void relaunch(const YAML::Node& args);
  // A played script: refuses (exit 2) every setting and step that is not a player's.
  void refuse_unplayed(const YAML::Node& doc);
  // A recorded run's checkpoints (checkpoints: {every: N, digests: [...]}):
  // after every N-th frame the state digest must be the recorded one.
  void read_checkpoints(const YAML::Node& v);
  void check_checkpoint();

  const Registry& registry_;
  Content& content_;
  ScriptCommands builtin_;
  const ScriptCommands& commands_;
  ScriptRunnerOptions options_;
  std::unique_ptr<Engine> engine_;
  std::string file_;
  std::filesystem::path dir_;
  float step_ = 1.0f / 60.0f;
  std::size_t log_cursor_ = 0;
  std::size_t errors_at_start_ = 0;
  // What earlier runs of a relaunching script left: the errors they logged,
  // their frames and their first error line.
  std::size_t errors_before_ = 0;
  std::uint64_t frames_before_ = 0;
  std::string first_error_;
  EngineOptions engine_options_;
  std::string start_;
  std::vector<std::function<void()>> apply_settings_;
  int checkpoint_every_ = 0;
  std::vector<std::uint64_t> checkpoints_;  // the script's top-level settings, per run
  std::vector<std::pair<YAML::Node, FrameCheck>> frame_checks_;  // of this run of the application
};

}  // namespace engine
