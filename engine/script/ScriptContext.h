#pragma once
// What a session-script step or expectation sees of the run. Subsystems add
// their own steps and expectations through ScriptCommands, so each stays
// beside the components it drives.
#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Value.h"

namespace engine {

class Engine;
class SceneObject;
class Component;
class Behaviour;

// A script that is wrong (unknown step, bad argument, missing object that
// the script names): the run stops with exit code 2.
class ScriptError : public ContentError {
 public:
  using ContentError::ContentError;
};

class ScriptContext {
 public:
  virtual ~ScriptContext() = default;
  virtual Engine& engine() = 0;
  // Runs `frames` frames at the script's step.
  virtual void advance(int frames) = 0;
  // Frames in `seconds` of game time at the script's step (at least 1).
  virtual int frames_for(double seconds) const = 0;
  virtual float step_seconds() const = 0;

  // Addresses an object: "Canvas/OrderButton" (path, inactive ones too),
  // "@TableCollider" (the first object carrying that behaviour),
  // "@TableCollider.WarehouseTrigger" (what that field refers to),
  // "#Player" (the first active object with the tag). Null if none.
  virtual SceneObject* find_object(const std::string& address) = 0;
  // Like find_object, but a missing object is a script error at `at`.
  virtual SceneObject& object(const YAML::Node& at) = 0;
  // A behaviour or component by class name on the addressed object, or the
  // first in the scene carrying it when the address is just the class name.
  virtual Component* find_component(const std::string& address, const std::string& cls) = 0;

  // Reports a script error at the node's line (throws ScriptError).
  [[noreturn]] virtual void error(const YAML::Node& at, const std::string& message) = 0;
  // Reports that a replay no longer follows its recording, at the node's
  // line: the run fails (exit 1) as a drifting checkpoint does. A context
  // that runs no recordings treats it as a script error.
  [[noreturn]] virtual void fail(const YAML::Node& at, const std::string& message) {
    error(at, message);
    std::abort();  // not reached: error() throws
  }
  // Converts a YAML value to a Value (numbers, bools, strings, lists of 3 as vectors).
  virtual Value value_of(const YAML::Node& n) = 0;
  // What a `relaunch` step keeps from one run of the application to the
  // next: the device's storage (the data folder, and whatever keeps a
  // temporary one alive). The services fill it in when a run ends and read
  // it when the next one starts.
  struct Storage {
    std::filesystem::path folder;
    std::shared_ptr<void> holder;
  };
  std::optional<Storage> storage;
  // How many times the script has relaunched the application.
  int relaunches = 0;
  // A played script (played: true) gives only what a player gives: its
  // steps were checked before the first frame, and the steps that act on
  // the screen check that the player can see and reach what they touch.
  bool played = false;
  // Why the player cannot touch the game's screen now (a full-screen ad
  // over it, say), or nullopt when nothing covers it.
  virtual std::optional<std::string> screen_covered() { return std::nullopt; }
  // A check made after every frame of this run of the application (the
  // `invariants:` setting adds one): nullopt while it holds, or what broke,
  // which fails the script (exit 1) at that frame, at the line of `at`.
  using FrameCheck = std::function<std::optional<std::string>()>;
  virtual void check_each_frame(const YAML::Node& at, FrameCheck check) {
    error(at, "this run makes no checks after each frame");
  }
};

// Refuses a map argument holding a key outside `allowed`: a misspelt
// argument is a script error, not a silent default.
inline void only_keys(ScriptContext& ctx, const YAML::Node& args, std::initializer_list<const char*> allowed) {
  if (!args.IsMap()) return;
  for (auto it = args.begin(); it != args.end(); ++it) {
    const std::string k = it->first.IsScalar() ? it->first.Scalar() : std::string();
    bool ok = false;
    for (const char* a : allowed) ok = ok || k == a;
    if (ok) continue;
    std::string list;
    for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
    ctx.error(it->first, "unknown key \"" + k + "\" (expected " + list + ")");
  }
}

// A step does its work and may run frames through ctx.advance().
using StepHandler = std::function<void(ScriptContext& ctx, const YAML::Node& args)>;
// An expectation answers nullopt when it holds, or what it found instead.
using ExpectHandler = std::function<std::optional<std::string>(ScriptContext& ctx, const YAML::Node& args)>;
// A top-level setting of the script (ads:, store:, device:), applied before the run.
using SettingHandler = std::function<void(ScriptContext& ctx, const YAML::Node& value)>;
// Why the screen is covered for the player now, or nullopt (see
// ScriptContext::screen_covered).
using CoverCheck = std::function<std::optional<std::string>(ScriptContext& ctx)>;
// A check when the script's last step has run: nullopt, or why the run fails
// (exit 1), as a replay that ends otherwise than its recording did.
using FinishHandler = std::function<std::optional<std::string>(ScriptContext& ctx)>;

// Whether a played script (played: true) may use a step or a setting: only
// what a player, and the world around him, does.
enum class Played { no, yes };

class ScriptCommands {
 public:
  void add_step(const std::string& name, StepHandler h, Played played = Played::no) {
    steps_[name] = {std::move(h), played == Played::yes};
  }
  void add_expectation(const std::string& name, ExpectHandler h) { expects_[name] = std::move(h); }
  void add_setting(const std::string& name, SettingHandler h, Played played = Played::no) {
    settings_[name] = {std::move(h), played == Played::yes};
  }
  void add_finish_check(FinishHandler h) { finish_checks_.push_back(std::move(h)); }
  void add_cover_check(CoverCheck h) { cover_checks_.push_back(std::move(h)); }
  const std::vector<FinishHandler>& finish_checks() const { return finish_checks_; }
  const std::vector<CoverCheck>& cover_checks() const { return cover_checks_; }
  const StepHandler* step(const std::string& n) const { auto it = steps_.find(n); return it == steps_.end() ? nullptr : &it->second.handler; }
  const ExpectHandler* expectation(const std::string& n) const { auto it = expects_.find(n); return it == expects_.end() ? nullptr : &it->second; }
  const SettingHandler* setting(const std::string& n) const { auto it = settings_.find(n); return it == settings_.end() ? nullptr : &it->second.handler; }
  // Whether the step or setting exists and a played script may use it.
  bool played_step(const std::string& n) const { auto it = steps_.find(n); return it != steps_.end() && it->second.played; }
  bool played_setting(const std::string& n) const { auto it = settings_.find(n); return it != settings_.end() && it->second.played; }

 private:
  template <class H>
  struct Entry {
    H handler;
    bool played = false;
  };
  std::unordered_map<std::string, Entry<StepHandler>> steps_;
  std::unordered_map<std::string, ExpectHandler> expects_;
  std::unordered_map<std::string, Entry<SettingHandler>> settings_;
  std::vector<FinishHandler> finish_checks_;
  std::vector<CoverCheck> cover_checks_;
};

}  // namespace engine
