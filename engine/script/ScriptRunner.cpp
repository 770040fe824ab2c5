/*
 * Runs a YAML script against the engine: run_text parses the document, reads its settings, builds
 * the application, performs the steps in order and turns the outcome into an exit code and a
 * message. Steps pass time through advance, so the per-frame checks and the recorded checkpoints
 * see each frame it runs. Failure travels as exceptions: ExpectFailed when the game did not do
 * what was expected, ScriptError when the script itself is wrong. Step and expectation names are
 * looked up in the given commands first and in the built-in table second. A relaunch replaces the
 * engine, while frame counts and errors of earlier runs are carried over in the runner.
 */
#include "engine/script/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/script/InputSteps.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/StateDigest.h"
#include "platform/config/LoadYaml.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// yaml-cpp counts lines from zero and marks an unknown position with a negative line, so 0 here
// means that no line is known.
int line_of(const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }

// Missing nodes, nulls, maps and lists all give "", so callers test for an empty string instead of
// checking the node's kind. The node is tested first because a lookup of an absent key yields an
// invalid node.
std::string str(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

// The first line logged as an error, or "".
std::string first_error_line(const Log& log) {
  // Searching backwards from position 0 can match only at the start of the line, which makes this
  // a prefix test.
  for (const std::string& l : log.lines())
    if (l.rfind("error: ", 0) == 0) return l;
  return {};
}

// Reads a field of a component by name, or what a state is.
const FieldInfo* field_of(const Component& c, const std::string& name) {
  // A component without class info gives null, the same answer as an unknown field name.
  return c.info() ? c.info()->field(name) : nullptr;
}

// Thrown for an expectation that does not hold, a broken invariant or a replay that drifts. It is
// a type of its own so that run_text can give it exit code 1, apart from mistakes in the script.
// The message already holds the file and is shown as it is.
struct ExpectFailed {
  std::string message;
};
}  // namespace

ScriptRunner::ScriptRunner(const Registry& registry, Content& content, const ScriptCommands& commands,
                           ScriptRunnerOptions options)
    : registry_(registry), content_(content), commands_(commands), options_(std::move(options)) {
  // The built-ins are registered once, here, so both refuse_unplayed and run_step can look them up
  // for any script this runner is given.
  add_builtin_commands();
}

ScriptRunner::~ScriptRunner() = default;

// Does not return. Callers rely on that and use the value they have just checked without a further
// test.
void ScriptRunner::error(const YAML::Node& at, const std::string& message) {
  throw ScriptError(file_, line_of(at), message);
}

// The counterpart of error for a game that breaks a rule while it runs: it ends the script too,
// but as a failed expectation.
void ScriptRunner::fail(const YAML::Node& at, const std::string& message) {
  throw ExpectFailed{file_ + ":" + std::to_string(line_of(at)) + ": " + message};
}

// Turns seconds into whole frames, rounding up, so a wait is never shorter than asked. With a step
// of 0.02, 0.05 s is 2.5 steps and gives 3 frames.
int ScriptRunner::frames_for(double seconds) const {
  // Written as a negation so that NaN also gives 0 frames, along with zero and negative times.
  if (!(seconds > 0)) return 0;
  // Saturates instead of overflowing; steps check their values against the limits first.
  const double frames = std::ceil(std::min(seconds, k_max_script_seconds) / step_ - 1e-6);
  // The upper limit is applied while the count is still a double, because converting a double
  // beyond the range of int is undefined. The 1e-6 taken off above absorbs rounding: 0.1 s at a
  // float step of 0.02 divides to slightly more than 5 and would otherwise become 6 frames. It can
  // also bring a tiny positive time down to 0, which the lower limit lifts back to one frame.
  return std::max(1, static_cast<int>(std::min(frames, double(k_max_script_frames))));
}

// Each frame runs in a fixed order: the engine steps, the host's callback sees the result, the
// checkpoint is compared, then the invariants are tested. A throw from any of these ends the
// script at that frame. A count of zero does nothing.
void ScriptRunner::advance(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->step(step_);
    // Comes before the checkpoint, so a change the callback makes to the game's state is part of
    // the digest compared for this frame.
    if (options_.on_frame) options_.on_frame(*engine_);
    if (checkpoint_every_ > 0) check_checkpoint();
    // A check returns nothing while its rule holds and the reason once it breaks. The first broken
    // one, in order of registration, ends the script.
    for (auto& [at, check] : frame_checks_)
      if (auto why = check()) {
        std::ostringstream m;
        m << "invariant broken at frame " << engine_->time().frame << " (game time " << engine_->time().clock
          << " s, scene \"" << engine_->scene_name() << "\"): " << *why;
        fail(at, m.str());
      }
  }
}

// The check is not run here but after each following step, until start_run empties the list. The
// node is kept so that a failure many frames later still names the script line that asked for the
// check.
void ScriptRunner::check_each_frame(const YAML::Node& at, FrameCheck check) {
  frame_checks_.emplace_back(at, std::move(check));
}

void ScriptRunner::check_checkpoint() {
  // Checkpoints hold for the first run of the application (a recording
  // never relaunches).
  const std::uint64_t frame = engine_->time().frame;
  // Only frames that are multiples of the interval have a digest to compare with.
  if (relaunches > 0 || frame % std::uint64_t(checkpoint_every_) != 0) return;
  // Digest 0 belongs to the first full interval: with an interval of 60, frame 60 gives index 0
  // and frame 120 gives index 1. At frame 0 the unsigned subtraction would wrap to the largest
  // value, which the bound below turns away.
  const std::uint64_t index = frame / std::uint64_t(checkpoint_every_) - 1;
  // A replay may run on past the last recorded digest; the extra frames are not compared.
  if (index >= checkpoints_.size()) return;
  const std::uint64_t got = state_digest(*engine_);
  if (got == checkpoints_[index]) return;
  // Sixteen digits for 64 bits, and one more char for the terminating zero.
  char want[17], have[17];
  std::snprintf(want, sizeof want, "%016llx", static_cast<unsigned long long>(checkpoints_[index]));
  std::snprintf(have, sizeof have, "%016llx", static_cast<unsigned long long>(got));
  std::ostringstream m;
  m << file_ << ": the replay drifts at frame " << frame << " (game time " << engine_->time().clock << " s, scene \""
    << engine_->scene_name() << "\"): the state digest is " << have << ", the recording had " << want;
  // Had the checkpoint before this one differed, the script would have ended there. With an
  // interval of 60 and a drift found at frame 180, frame 120 still agreed, so the runs part
  // somewhere in frames 121 to 180.
  if (index > 0) m << "; frame " << frame - std::uint64_t(checkpoint_every_) << " still agreed";
  throw ExpectFailed{m.str()};
}

void ScriptRunner::read_checkpoints(const YAML::Node& v) {
  if (!v.IsMap() || !v["every"] || !v["digests"] || !v["digests"].IsSequence())
    error(v, "checkpoints: expected {every: FRAMES, digests: [16 hexadecimal digits, ...]}");
  only_keys(*this, v, {"every", "digests"});
  // The lower limit of 1 matters: check_checkpoint divides by this value, and advance takes 0 to
  // mean that there are no checkpoints.
  checkpoint_every_ = int(number_arg(*this, v["every"], "checkpoints.every", 1, k_max_script_frames));
  checkpoints_.clear();
  for (auto d : v["digests"]) {
    const std::string h = str(d);
    // Checking length and digits first means std::stoull can neither throw nor overflow, since 16
    // hexadecimal digits fill exactly 64 bits. Capital letters are refused.
    if (h.size() != 16 || h.find_first_not_of("0123456789abcdef") != std::string::npos)
      error(d, "checkpoints: expected 16 hexadecimal digits, found \"" + h + "\"");
    checkpoints_.push_back(std::stoull(h, nullptr, 16));
  }
}

// Turns a YAML node into a script value: null or missing gives the empty Value, a scalar gives a
// number, a truth value or text, and a list gives a vector or a list. Lists recurse, so their
// elements follow the same rules.
Value ScriptRunner::value_of(const YAML::Node& n) {
  if (!n || n.IsNull()) return Value();
  if (n.IsScalar()) {
    const std::string& s = n.Scalar();
    // yaml-cpp gives quoted scalars the tag "!". So 5 is read as a number while "5" in quotes
    // stays text, and "true" in quotes is not a truth value.
    if (n.Tag() != "!") {  // quoted scalars stay text
      char* end = nullptr;
      double d = std::strtod(s.c_str(), &end);
      // The whole scalar has to be consumed, so "3 doors" stays text although it begins with a
      // number.
      if (!s.empty() && end && *end == '\0') {
        // strtod also accepts words such as nan and inf, and returns infinity for 1e400. An
        // unquoted scalar of this kind is refused rather than passed on to the game.
        if (!std::isfinite(d)) error(n, "expected a finite number, found \"" + s + "\" (quote it for text)");
        return Value(d);
      }
      if (s == "true") return Value(true);
      if (s == "false") return Value(false);
      if (s == "none") return Value();
    }
    return Value(s);
  }
  if (n.IsSequence()) {
    ValueList l;
    for (auto e : n) l.push_back(value_of(e));
    // Exactly three numbers make a vector. [1, 2] and [1, 2, up] stay lists.
    bool nums = l.size() == 3 && l[0].is<double>() && l[1].is<double>() && l[2].is<double>();
    if (nums) {
      // The range is tested before the narrowing below, since a double beyond the range of float
      // has no defined conversion.
      for (const Value& c : l)
        if (std::fabs(c.number()) > std::numeric_limits<float>::max())
          error(n, "expected a vector of numbers a float holds (up to about 3.4e38), found " + c.to_string());
      return Value(Vec3{float(l[0].number()), float(l[1].number()), float(l[2].number())});
    }
    return Value(std::move(l));
  }
  // Maps end up here. There is no return after this because error throws.
  error(n, "expected a value (number, true/false, text or list)");
}

// Resolves an address by its first character: #tag, @Class for the object carrying that class,
// @Class.field for the object such a field points to, and anything else as a path. Null means not
// found; reporting it is left to the caller, since some expectations treat a missing object as an
// answer.
SceneObject* ScriptRunner::find_object(const std::string& address) {
  if (address.empty()) return nullptr;
  if (address[0] == '#') return engine_->find_with_tag(address.substr(1));
  if (address[0] == '@') {
    std::string cls = address.substr(1);
    std::string field;
    // Split at the first dot: "@Door.target" gives the class "Door" and the field "target".
    // Without a dot the field stays empty and the carrying object itself is meant.
    if (auto dot = cls.find('.'); dot != std::string::npos) {
      field = cls.substr(dot + 1);
      cls.resize(dot);
    }
    // The empty address makes find_component scan the scene instead of calling back here, so the
    // two functions cannot recurse without end.
    Component* c = find_component("", cls);
    if (!c) return nullptr;
    if (field.empty()) return &c->object();
    const FieldInfo* f = field_of(*c, field);
    if (!f) return nullptr;
    Value v = f->get(*c);
    // The field may hold a null pointer; that comes back as null and reads as no object found.
    if (auto* o = v.get_if<SceneObject*>()) return *o;
    // A field that refers to a component leads to the object that carries it.
    if (auto* oc = v.get_if<Component*>()) return *oc ? &(*oc)->object() : nullptr;
    return nullptr;
  }
  // The plain lookup has precedence. The second one lets a path name an inactive object, which the
  // activate step needs in order to switch it on again.
  if (auto* o = engine_->find(address)) return o;
  return engine_->find_including_inactive(address);
}

// The strict form of find_object for steps that cannot go on without the object: an empty address
// and an unresolved one each end the script with a message of their own.
SceneObject& ScriptRunner::object(const YAML::Node& at) {
  std::string address = str(at);
  if (address.empty()) error(at, "expected an object address (a path, @Behaviour, @Behaviour.field or #tag)");
  SceneObject* o = find_object(address);
  if (!o) error(at, "no object at \"" + address + "\" in scene \"" + engine_->scene_name() + "\"");
  return *o;
}

// An empty class name accepts any behaviour, and an empty address searches the whole scene in the
// order the engine visits its objects. The first match wins in both cases.
Component* ScriptRunner::find_component(const std::string& address, const std::string& cls) {
  const ClassInfo* info = cls.empty() ? nullptr : registry_.find(cls);
  // An unknown class must stop here. With a null info the matcher below would take it for "any
  // behaviour" and return an unrelated component.
  if (!cls.empty() && !info) return nullptr;
  auto matches = [&](Component& c) { return info ? info->is_instance(&c) : c.info() && c.info()->is_behaviour; };
  if (address.empty()) {
    Component* found = nullptr;
    engine_->for_each_object([&](SceneObject& o) {
      // The visit goes on over the remaining objects after a match, so this keeps a later one from
      // replacing the first.
      if (found) return;
      for (auto& c : o.components())
        if (!c->destroyed() && matches(*c)) {
          found = c.get();
          return;
        }
    });
    return found;
  }
  SceneObject* o = find_object(address);
  if (!o) return nullptr;
  // A destroyed component can still be in the object's list, so it is passed over here just as in
  // the scene-wide search.
  for (auto& c : o->components())
    if (!c->destroyed() && matches(*c)) return c.get();
  return nullptr;
}

// A file that cannot be read gives exit code 2 before any engine is built.
ScriptResult ScriptRunner::run_file(const std::filesystem::path& file) {
  std::string text, error;
  if (!read_script_file(file, text, error)) return ScriptResult{2, error};
  // Set before the text runs, because a relative scenes: folder is resolved against the script's
  // own folder.
  dir_ = file.parent_path();
  return run_text(text, file.string());
}

// Runs one script from text to result. The order matters: settings that shape the engine are read
// first, the others are queued, a played script is vetted, the start scene is looked up, and only
// then is the engine built and stepped. Exit code 1 means that an expectation failed, 2 that the
// script or the content is at fault.
ScriptResult ScriptRunner::run_text(const std::string& text, const std::string& file) {
  file_ = file;
  played = false;
  ScriptResult result;
  try {
    YAML::Node doc;
    try {
      doc = platform::load_yaml(text);
    } catch (const YAML::Exception& e) {
      // Rethrown as a ScriptError so that the message carries the script's name and a line counted
      // from one.
      throw ScriptError(file_, e.mark.line >= 0 ? e.mark.line + 1 : 0, "not valid YAML: " + e.msg);
    }
    if (!doc.IsMap()) error(doc, "a script: expected a map with steps:");
    EngineOptions eo;
    std::string start = options_.default_start;
    // First pass: only what must be known before an engine exists. Other keys are passed over in
    // silence here and are looked up, or refused as unknown, in the second pass.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      std::string key = str(it->first);
      const YAML::Node v = it->second;
      if (key == "checkpoints") read_checkpoints(v);
      else if (key == "played") {
        if (!v.IsScalar() || (v.Scalar() != "true" && v.Scalar() != "false")) error(v, "played: expected true or false");
        played = v.Scalar() == "true";
      }
      else if (key == "seed") eo.seed = whole_arg(*this, v, "seed", std::numeric_limits<std::uint64_t>::max());
      else if (key == "step") step_ = float(number_arg(*this, v, "step (seconds per frame)", k_min_script_step, k_max_script_step));
      else if (key == "start") start = str(v);
      else if (key == "allow_errors") bool_arg(*this, v, "allow_errors");
      else if (key == "scenes") {
        std::filesystem::path p = str(v);
        if (str(v).empty()) error(v, "scenes: expected a folder of scene files");
        if (p.is_relative()) p = dir_ / p;
        // The overloads taking an error code report through it instead of throwing
        // std::filesystem::filesystem_error, which none of the handlers below names.
        std::error_code ec;
        if (!std::filesystem::is_directory(p, ec))
          error(v, "scenes: " + p.string() + (std::filesystem::exists(p, ec) ? ": not a folder" : ": no such folder"));
        // Loading adds its errors to the content's list, which may already hold older ones. The
        // size noted beforehand gives the index of the first new error, and that one is thrown.
        std::size_t before = content_.errors().size();
        content_.load_scenes(p);
        if (content_.errors().size() > before) throw content_.errors()[before];
      }
    }
    eo.echo_log = options_.echo_log;
    // Kept in the runner because each relaunch builds its engine from the same options, seed
    // included.
    engine_options_ = eo;
    // The script's settings, applied to each run of the application: a
    // relaunch opens the same device with the same services, but keeps the
    // stored data (so `store:` is not applied again).
    apply_settings_.clear();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      std::string key = str(it->first);
      if (key == "seed" || key == "step" || key == "start" || key == "scenes" || key == "steps" ||
          key == "name" || key == "description" || key == "allow_errors" || key == "checkpoints" || key == "played")
        continue;
      const YAML::Node v = it->second;
      if (key == "device") {
        if (!v.IsMap()) error(v, "device: expected a map");
        // Queued rather than applied, since no engine exists yet. The node is captured by value
        // and shares the parsed document's data, so it can be read again at a relaunch. An unknown
        // device key is therefore reported when start_run applies the setting, not when it is
        // queued.
        apply_settings_.push_back([this, v] {
          // Fetched on each call: a relaunch replaces the engine, and a reference kept from the
          // first run would dangle.
          Device& d = engine_->device();
          for (auto f = v.begin(); f != v.end(); ++f) {
            std::string k = str(f->first);
            if (k == "language") d.language = str(f->second);
            else if (k == "online") d.online = bool_arg(*this, f->second, "device.online");
            else if (k == "screen") screen_size_arg(*this, f->second, "device.screen", d.screen_width, d.screen_height);
            else if (k == "version") d.version = str(f->second);
            else if (k == "package") d.package_id = str(f->second);
            else error(f->first, "unknown device setting \"" + k + "\" (expected language, online, screen, version, package)");
          }
        });
        continue;
      }
      // Settings are looked up in the given commands only; the built-in table is not asked.
      const SettingHandler* h = commands_.setting(key);
      if (!h) error(it->first, "unknown script key \"" + key + "\" (expected start, seed, step, device, scenes, steps or a service setting)");
      bool first_run_only = key == "store";
      // The handler is captured as a pointer into the commands, so these must stay in place for as
      // long as the script can relaunch. The relaunch count is read when the setting is applied,
      // not now, which is how one queue serves the first run and the later ones.
      apply_settings_.push_back([this, h, v, first_run_only] {
        if (!first_run_only || relaunches == 0) (*h)(*this, v);
      });
    }
    // Vetted before the engine is built, so a refused script never runs a frame.
    if (played) refuse_unplayed(doc);
    // The override beats both the script's start: and the default start scene.
    if (!options_.start_override.empty()) start = options_.start_override;
    if (start.empty()) error(doc, "no start scene: name one with start:");
    {
      // The start scene's file may be parsed only now: its errors are the script's.
      std::size_t before = content_.errors().size();
      // A scene that fails to parse and one that does not exist both give null here. The error
      // count tells them apart: a new error is passed on as it is, otherwise the name is unknown.
      // When the name did not come from the script, the message points at the document instead of
      // a start: line.
      if (!content_.scene(start)) {
        if (content_.errors().size() > before) throw content_.errors()[before];
        error(doc["start"] ? doc["start"] : doc, "no scene named \"" + start + "\"");
      }
    }
    // Remembered as the scene a relaunch opens when it names none.
    start_ = start;
    start_run(start);
    // A script without steps is accepted: the scene is loaded and the finish checks still run.
    if (doc["steps"]) run_steps(doc["steps"]);
    // These run after the last step, on the engine of the last run.
    for (const FinishHandler& check : commands_.finish_checks())
      if (auto why = check(*this)) throw ExpectFailed{file_ + ": " + *why};
    result.frames = frames_before_ + engine_->time().frame;
    // Frames are summed over all runs, but the clock is that of the last run alone.
    result.game_time = engine_->time().clock;
    bool allow_errors = doc["allow_errors"] && doc["allow_errors"].Scalar() == "true";
    // Reached only when the steps and the finish checks passed, so an unmet expectation takes
    // precedence over logged errors. Errors of runs closed by a relaunch count as well as those of
    // the current one, while errors logged before the scene was loaded are left out of the count.
    if (!allow_errors && (errors_before_ > 0 || engine_->log().error_count() > errors_at_start_)) {
      // The game reported content errors while it ran (unknown scene, missing template, ...).
      std::string first = first_error_.empty() ? first_error_line(engine_->log()) : first_error_;
      result.exit_code = 2;
      result.message = file_ + ": the run reported errors; the first: " + first;
    }
  } catch (const ExpectFailed& f) {
    result.exit_code = 1;
    result.message = f.message;
  } catch (const ContentError& e) {
    // Errors raised by the content are thrown unchanged, so their own text becomes the message.
    result.exit_code = 2;
    result.message = e.what();
  } catch (const YAML::Exception& e) {
    // Reading a node can still throw long after parsing, for instance when a value has the wrong
    // kind.
    result.exit_code = 2;
    result.message = ContentError::format(file_, e.mark.line + 1, e.msg);
  }
  // Also reached after a failure, so the totals and the teardown cover runs that stopped midway.
  // The engine may be null here, since a script refused before start_run builds none.
  if (engine_) {
    result.frames = frames_before_ + engine_->time().frame;
    result.game_time = engine_->time().clock;
    if (options_.teardown) options_.teardown(*engine_, *this);
  }
  return result;
}

// Looks at the names of settings and steps only; their arguments are checked by the handlers when
// they run.
void ScriptRunner::refuse_unplayed(const YAML::Node& doc) {
  // Only what a player gives, and what the world around him does: settings
  // of the device and the ad network at the start, input, waits, relaunches
  // and every expectation. Anything that acts on the game from outside is
  // refused before the first frame.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string key = str(it->first);
    // These are the keys run_text handles itself. A key added there has to be added here too, or
    // played scripts that use it are refused.
    if (key == "seed" || key == "step" || key == "start" || key == "scenes" || key == "steps" || key == "name" ||
        key == "description" || key == "allow_errors" || key == "checkpoints" || key == "played" || key == "device" ||
        commands_.played_setting(key))
      continue;
    error(it->first, "a played script gives only what a player gives: the setting \"" + key + "\" is not allowed");
  }
  const YAML::Node steps = doc["steps"];
  // Passed over because run_steps reports a list of the wrong shape.
  if (!steps || !steps.IsSequence()) return;
  for (auto s : steps) {
    if (!s.IsMap() || s.size() == 0) continue;  // reported with the step itself
    const YAML::Node name_node = s.begin()->first;
    const std::string name = str(name_node);
    if (name == "expect" || name == "relaunch" || commands_.played_step(name) || builtin_.played_step(name)) continue;
    // A misspelt step gets its own message, so that it is not described as one that exists but is
    // forbidden.
    if (!commands_.step(name) && !builtin_.step(name)) error(name_node, "unknown step \"" + name + "\"");
    error(name_node, "a played script gives only what a player gives: the step \"" + name +
                         "\" acts on the game from outside (use keys, axes, pointer, taps, clicks, walk_to, waits)");
  }
}

// Asks the registered checks in order and returns the first reason given, or nothing when no check
// finds the screen covered.
std::optional<std::string> ScriptRunner::screen_covered() {
  for (const CoverCheck& c : commands_.cover_checks())
    if (auto why = c(*this)) return why;
  return std::nullopt;
}

// Builds an engine and brings it to the start of a scene, for the first run and for each relaunch.
// Setup and settings come before the scene loads, so the scene finds the device and the services
// as the script describes them.
void ScriptRunner::start_run(const std::string& scene) {
  // The rules were registered for the run that has ended; steps of the new run have to register
  // theirs again.
  frame_checks_.clear();
  engine_ = std::make_unique<Engine>(registry_, &content_, engine_options_);
  if (options_.setup) options_.setup(*engine_, *this);
  // Each queued setting reaches the application through engine_, so the new engine has to be
  // stored before this loop.
  for (auto& apply : apply_settings_) apply();
  // Taken after setup and settings but before the load: errors from the first two do not count
  // against the run, while those from loading the scene do.
  errors_at_start_ = engine_->log().error_count();
  engine_->load_scene_now(scene);
  if (options_.after_start) options_.after_start(*engine_, *this);
  // The first log: expectation of a run can therefore match lines written during setup and
  // loading.
  log_cursor_ = 0;
}

// Closes the running application and starts another on the same content. The arguments and the
// scene are checked first, so a mistake in them is reported while the old engine still stands.
void ScriptRunner::relaunch(const YAML::Node& args) {
  std::string scene = start_;
  if (args && args.IsMap()) {
    for (auto it = args.begin(); it != args.end(); ++it)
      if (str(it->first) != "scene") error(it->first, "relaunch: unknown key \"" + str(it->first) + "\" (expected scene)");
    if (args["scene"]) scene = str(args["scene"]);
  } else if (args && !args.IsNull() && !(args.IsScalar() && args.Scalar().empty())) {
    error(args, "relaunch: expected nothing or {scene: Name}");
  }
  if (!content_.scene(scene)) error(args, "relaunch: no scene named \"" + scene + "\"");
  // The application closes: what its services keep is noted, then the run
  // ends (its errors still count), and a new one starts on the same data.
  if (engine_->log().error_count() > errors_at_start_) {
    // Only errors beyond the starting count are carried: a run that began with 2 and ends with 5
    // adds 3.
    errors_before_ += engine_->log().error_count() - errors_at_start_;
    if (first_error_.empty()) first_error_ = first_error_line(engine_->log());
  }
  // The host's teardown needs a live engine, so it comes before the reset. The frame count is
  // copied for the same reason.
  if (options_.teardown) options_.teardown(*engine_, *this);
  std::uint64_t frames = engine_->time().frame;
  // Destroyed before start_run assigns the next one. Otherwise the new engine would be constructed
  // while the old one was still alive.
  engine_.reset();
  // Has to precede start_run: a nonzero count keeps the store: setting from being applied again
  // and ends the comparison of checkpoints.
  ++relaunches;
  frames_before_ += frames;
  start_run(scene);
}

void ScriptRunner::run_steps(const YAML::Node& steps) {
  if (!steps.IsSequence()) error(steps, "steps: expected a list");
  for (auto s : steps) run_step(s);
}

// Performs one step, a map with a single key: the key names the step and the value is its
// argument.
void ScriptRunner::run_step(const YAML::Node& step) {
  if (!step.IsMap() || step.size() == 0) error(step, "a step: expected a map such as {wait: 1}");
  auto it = step.begin();
  std::string name = str(it->first);
  // A second key is refused because only the first is ever looked up, and the other would be
  // dropped without notice.
  if (step.size() != 1) {
    auto second = std::next(step.begin());
    error(second->first, "a step does one thing: \"" + str(second->first) + "\" beside \"" + name +
                             "\" (write it as a step of its own, or as an argument inside \"" + name + "\")");
  }
  // These two are tested before any lookup, so a registered step of the same name cannot replace
  // them.
  if (name == "expect") return run_expect(it->second);
  if (name == "relaunch") return relaunch(it->second);
  // The given commands are asked first, so they can replace a built-in step by registering its
  // name.
  const StepHandler* h = commands_.step(name);
  if (!h) h = builtin_.step(name);
  if (!h) error(it->first, "unknown step \"" + name + "\"");
  (*h)(*this, it->second);
}

// Evaluates an expectation once at the current frame and returns nothing when all its parts hold,
// or a reason when they do not. The loop goes on after a part fails, so an unknown name further
// along is reported as an error in the script. Explain only decides whether a failed not: spells
// out its contents, which spares dumping YAML on each frame of a wait.
std::optional<std::string> ScriptRunner::check(const YAML::Node& args, bool explain) {
  std::optional<std::string> verdict;
  bool any = false;
  for (auto it = args.begin(); it != args.end(); ++it) {
    std::string key = str(it->first);
    // Read by run_expect. It does not count as an expectation, so a map holding nothing else is
    // refused at the end.
    if (key == "within") continue;
    if (key == "not") {
      // The parts inside not: are joined before they are negated: not: {scene: Menu, quit: true}
      // fails only when both hold. The verdict may be an empty string, which still means failure,
      // because callers test whether it is set.
      if (!check(it->second, false))
        verdict = explain ? "the opposite held: " + YAML::Dump(it->second) : std::string();
      any = true;
      continue;
    }
    any = true;
    if (key == "log") {
      // A line written since the previous expectation.
      std::string want = str(it->second);
      // The cursor is left alone here, so several checks within one wait look at the same range of
      // lines plus whatever was added since.
      if (engine_->log().find(want, log_cursor_) == Log::npos && !verdict)
        verdict = "log: no line containing \"" + want + "\" since the previous expectation";
      continue;
    }
    const ExpectHandler* h = commands_.expectation(key);
    if (!h) h = builtin_.expectation(key);
    if (!h) error(it->first, "unknown expectation \"" + key + "\"");
    auto r = (*h)(*this, it->second);
    if (r && !verdict) verdict = key + ": " + *r;
  }
  // An empty map would otherwise hold without having tested anything.
  if (!any) error(args, "an expectation: expected one of scene, active, field, static, log, ...");
  return verdict;
}

// Passes as soon as the expectation holds, or fails once the time in within: has run out.
void ScriptRunner::run_expect(const YAML::Node& args) {
  if (!args.IsMap()) error(args, "expect: expected a map");
  double within = 0;
  if (args["within"]) within = number_arg(*this, args["within"], "within (seconds)", 0, k_max_script_seconds);
  // Without within: this is 0 and the expectation is tested once, with no frame run. With 0.1 s at
  // a step of 0.02 it is 5 frames, so up to six tests, the first before any frame.
  int frames = frames_for(within);
  // Frame by frame only whether it holds; what failed is told once, at the end.
  auto verdict = check(args, false);
  for (int f = 0; verdict && f < frames; ++f) {
    advance(1);
    verdict = check(args, false);
  }
  if (verdict) {
    // Evaluated again with explanations on. If this evaluation finds nothing wrong, the verdict
    // from the loop stands, so the failure is kept either way.
    if (auto why = check(args)) verdict = std::move(why);
    std::ostringstream m;
    m << file_ << ":" << line_of(args) << ": expectation failed at frame " << engine_->time().frame << " (game time "
      << engine_->time().clock << " s, scene \"" << engine_->scene_name() << "\"): " << *verdict;
    // A recording's closing digest after fewer or more frames than it had.
    const std::uint64_t recorded = checkpoint_every_ == 1 ? checkpoints_.size() : 0;
    if (recorded && relaunches == 0 && engine_->time().frame != recorded)
      m << " (the recording ran " << recorded << " frames, the replay " << engine_->time().frame << ")";
    throw ExpectFailed{m.str()};
  }
  // Moved only when the expectation holds, and whether or not it looked at the log. The next log:
  // then sees only lines written after this point.
  log_cursor_ = engine_->log().size();
}

// ------------------------------------------------------------ built-ins

namespace {

Key key_arg(ScriptContext& ctx, const YAML::Node& n) {
  auto k = key_from_name(str(n));
  if (!k) ctx.error(n, "expected a key name (Space, LeftShift, T, Mouse0, ...), found \"" + str(n) + "\"");
  return *k;
}

// Reads how long an input lasts: frames: is taken before for: when both are given, and the
// fallback serves when neither is, or when the argument is not a map.
int duration_frames(ScriptContext& ctx, const YAML::Node& args, int fallback) {
  if (args.IsMap()) {
    if (args["frames"]) return frames_arg(ctx, args["frames"], "frames");
    if (args["for"]) return seconds_as_frames(ctx, args["for"], "for");
  }
  return fallback;
}

// What a field or record of type `t` takes, where `v` does not fit it.
std::string expected_value(ScriptContext& ctx, const FieldType& t, const Value& v) {
  std::string want = "expected " + t.describe(&ctx.engine().registry());
  // The range is added only when a number was given. For any other value the kind is what is
  // wrong, and the description already says it.
  if ((t.kind == FieldKind::Int || t.kind == FieldKind::Float) && v.is<double>())
    want += " from " + Value(t.min).to_string() + " to " + Value(t.max).to_string();
  return want + ", found " + v.to_string();
}

// The largest frame number an expectation may name: every count up to it is
// exact as a number.
constexpr std::uint64_t k_max_frame_number = std::uint64_t(1) << 53;

// equals:, above:, below: (and tolerance: for equals) of a field or a
// class-wide value: nullopt when each given holds, or what it is.
std::optional<std::string> compare_value(ScriptContext& ctx, const YAML::Node& a, const std::string& name, const Value& got) {
  double tol = 1e-4;
  if (a["tolerance"]) {
    tol = finite_arg(ctx, a["tolerance"], "tolerance");
    if (tol < 0) ctx.error(a["tolerance"], "tolerance: expected a number, 0 or more, found " + a["tolerance"].Scalar());
  }
  // Both bounds are read before anything is returned, so a malformed above: or below: is reported
  // even where equals: already fails. The comparison is strict: a value of 5 does not satisfy
  // above: 5.
  const bool above_holds = !a["above"] || got.number() > finite_arg(ctx, a["above"], "above");
  const bool below_holds = !a["below"] || got.number() < finite_arg(ctx, a["below"], "below");
  if (a["equals"] && !values_equal(got, ctx.value_of(a["equals"]), tol)) return name + " is " + got.to_string();
  if (!above_holds || !below_holds) return name + " is " + got.to_string();
  return std::nullopt;
}

// Finds the component a step names through behaviour:, or component: when that is empty, and
// through object:. Without an object the whole scene is searched; without a class the first
// behaviour on the object is taken.
Component& component_arg(ScriptContext& ctx, const YAML::Node& args) {
  std::string cls = str(args["behaviour"]);
  if (cls.empty()) cls = str(args["component"]);
  std::string addr = str(args["object"]);
  // Tested separately so that a wrong object address is not reported as a missing component.
  if (!addr.empty() && !ctx.find_object(addr)) ctx.error(args["object"], "no object at \"" + addr + "\"");
  Component* c = ctx.find_component(addr, cls);
  if (!c) {
    ctx.error(args, addr.empty() ? "no object carries \"" + cls + "\""
                                 : "no " + (cls.empty() ? std::string("behaviour") : cls) + " on \"" + addr + "\"");
  }
  return *c;
}

}  // namespace

// Fills the table run_step and check fall back on. A step marked Played::yes may appear in a
// played script. The unmarked ones, such as load, call and set, act on the game directly and are
// refused there.
void ScriptRunner::add_builtin_commands() {
  auto& b = builtin_;
  add_input_steps(b);
  b.add_step("wait", [](ScriptContext& ctx, const YAML::Node& a) { ctx.advance(seconds_as_frames(ctx, a, "wait")); }, Played::yes);
  b.add_step("frames", [](ScriptContext& ctx, const YAML::Node& a) { ctx.advance(frames_arg(ctx, a, "frames")); }, Played::yes);
  b.add_step("key", [](ScriptContext& ctx, const YAML::Node& a) {
    Input& in = ctx.engine().input();
    if (!a.IsMap()) ctx.error(a, "key: expected {press: K}, {release: K}, {tap: K} or {hold: K, for: S}");
    only_keys(ctx, a, {"press", "release", "tap", "hold", "for", "frames"});
    if (a["press"]) {
      in.press(key_arg(ctx, a["press"]));
      // An input change needs a frame to be seen by the game, so the key steps run at least one
      // after each change.
      ctx.advance(1);
    } else if (a["release"]) {
      Key k = key_arg(ctx, a["release"]);
      // Refused rather than ignored: a release without a press usually means that steps are
      // missing or out of order.
      if (!in.key(k)) ctx.error(a["release"], "key: release of " + str(a["release"]) + ", which is not held (press it first)");
      in.release(k);
      ctx.advance(1);
    } else if (a["tap"]) {
      in.tap(key_arg(ctx, a["tap"]));
      ctx.advance(1);
    } else if (a["hold"]) {
      Key k = key_arg(ctx, a["hold"]);
      in.press(k);
      // At least one frame, so that for: 0 still reaches the game. Held for 0.1 s at a step of
      // 0.02, the key is down for 5 frames and the step takes 6, the last one showing the release.
      ctx.advance(std::max(1, duration_frames(ctx, a, 1)));
      in.release(k);
      ctx.advance(1);
    } else {
      ctx.error(a, "key: expected press, release, tap or hold");
    }
  }, Played::yes);
  b.add_step("axis", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap()) ctx.error(a, "axis: expected {Name: value, for: seconds}");
    Input& in = ctx.engine().input();
    // Every value checked before any is set.
    std::vector<std::pair<std::string_view, float>> values;
    for (auto it = a.begin(); it != a.end(); ++it) {
      std::string k = str(it->first);
      if (k == "for" || k == "frames") continue;
      const AxisSpec& axis = axis_arg(ctx, it->first);
      values.emplace_back(axis.name, axis_value_arg(ctx, axis, it->second, "axis " + std::string(axis.name)));
    }
    // Also read before any axis is set, since a bad duration throws.
    int n = duration_frames(ctx, a, 0);
    for (auto& [name, v] : values) in.set_axis(name, v);
    // With a duration the axes go back to zero at the end, and the next frame to run sees that.
    // Without one they keep their values until a later step changes them, and no frame is run.
    if (n > 0) {
      ctx.advance(n);
      for (auto& [name, v] : values) in.set_axis(name, 0);
    }
  }, Played::yes);
  b.add_step("pointer", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap() || !a["at"]) ctx.error(a, "pointer: expected {at: [x, y]} in screen pixels");
    only_keys(ctx, a, {"at"});
    // No frame runs here; the new position is there for the first frame of a later step.
    ctx.engine().input().set_pointer_position(screen_point_arg(ctx, a["at"], "pointer.at"));
  }, Played::yes);
  auto pointer_at = [](ScriptContext& ctx, const YAML::Node& a) {
    if (a.IsMap() && a["at"]) ctx.engine().input().set_pointer_position(screen_point_arg(ctx, a["at"], "at"));
  };
  b.add_step("press", [pointer_at](ScriptContext& ctx, const YAML::Node& a) {
    only_keys(ctx, a, {"at", "for", "frames"});
    pointer_at(ctx, a);
    // A scalar other than "pointer" names a key. The word itself, or a map with at:, presses the
    // pointer button.
    if (a.IsScalar() && a.Scalar() != "pointer") ctx.engine().input().press(key_arg(ctx, a));
    else ctx.engine().input().press(Key::Mouse0);
    // The button stays down when this step ends. A release step has to let go of it, which is how
    // a drag is written: press at one point, release at another.
    ctx.advance(std::max(1, duration_frames(ctx, a, 1)));
  }, Played::yes);
  b.add_step("release", [pointer_at](ScriptContext& ctx, const YAML::Node& a) {
    Key k = a.IsScalar() && a.Scalar() != "pointer" ? key_arg(ctx, a) : Key::Mouse0;
    // Tested before the pointer is moved, so a refused release changes nothing.
    if (!ctx.engine().input().key(k))
      ctx.error(a, "release: the " + (k == Key::Mouse0 ? std::string("pointer") : str(a)) +
                       " is not held (a press step comes first; for a press and release use tap or hold)");
    // The pointer moves before the button goes up, so the release happens at the given point.
    pointer_at(ctx, a);
    ctx.engine().input().release(k);
    ctx.advance(1);
  }, Played::yes);
  b.add_step("hold", [pointer_at](ScriptContext& ctx, const YAML::Node& a) {
    only_keys(ctx, a, {"at", "for", "frames", "key"});
    pointer_at(ctx, a);
    Key k = Key::Mouse0;
    if (a.IsMap() && a["key"]) k = key_arg(ctx, a["key"]);
    ctx.engine().input().press(k);
    ctx.advance(std::max(1, duration_frames(ctx, a, 1)));
    ctx.engine().input().release(k);
    ctx.advance(1);
  }, Played::yes);
  b.add_step("load", [](ScriptContext& ctx, const YAML::Node& a) {
    std::string s = str(a);
    if (!ctx.engine().content() || !ctx.engine().content()->scene(s)) ctx.error(a, "no scene named \"" + s + "\"");
    ctx.engine().load_scene(s);
    // Lets the engine run a frame after the request, so the steps that follow do not start on the
    // frame that asked for the load.
    ctx.advance(1);
  });
  // Random input, as a restless player would give it: keys, axes, pointer
  // presses and drags anywhere on the screen, for a while. It keeps to the
  // scene it plays unless `leave: true`: no back key (Escape: the pause of a
  // level, the way out of a screen) and no press on a control that leads
  // out (the pause button, a button to a menu or another scene). What the
  // scene does by itself (a cut-scene ending, a catch) still moves it on,
  // and a button back to its scene brings it home.
  b.add_step("monkey", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap() || !a["for"]) ctx.error(a, "monkey: expected {for: seconds, seed: n, leave: false}");
    only_keys(ctx, a, {"for", "seed", "leave"});
    int frames = seconds_as_frames(ctx, a["for"], "monkey.for");
    // Without a seed the generator starts at 1, so repeated runs draw the same numbers. The
    // standard fixes the output of mt19937 but not that of the distributions below, so another
    // standard library can give another run for the same seed.
    std::mt19937 rng(a["seed"] ? std::uint32_t(whole_arg(ctx, a["seed"], "monkey.seed", 0xffffffffu)) : 1u);
    bool leave = false;
    if (a["leave"]) {
      if (!a["leave"].IsScalar() || (a["leave"].Scalar() != "true" && a["leave"].Scalar() != "false"))
        ctx.error(a["leave"], "monkey.leave: expected true or false");
      leave = a["leave"].Scalar() == "true";
    }
    Input& in = ctx.engine().input();
    // Mouse0 is listed three times to weight the draw: 3 of the 20 entries, or 15 percent of the
    // picks.
    static const Key keys[] = {Key::Mouse0, Key::Mouse0, Key::Mouse0, Key::Space, Key::LeftShift, Key::LeftControl,
                               Key::Escape, Key::T, Key::Y, Key::U, Key::I, Key::N, Key::E, Key::Q, Key::G,
                               Key::Z, Key::O, Key::P, Key::LeftAlt, Key::Return};
    std::uniform_int_distribution<int> pick_key(0, int(std::size(keys)) - 1);
    std::uniform_real_distribution<float> unit(-1, 1);
    // Whether pressing k now would take the player out of the scene. A press
    // left out still draws its random numbers, so the rest of the run keeps
    // to its seed.
    // A button back to the scene it started in is fine (a screen the scene
    // led to by itself, such as a restart's title screen).
    const std::string home = ctx.engine().scene_name();
    const UISystem* ui = ctx.engine().system<UISystem>();
    auto leads_out = [&](Key k, Vec2 at) {
      if (leave) return false;
      if (k == Key::Escape) return true;
      if (k != Key::Mouse0) return false;
      // Without a UI system no control can be found, and a pointer press counts as staying in the
      // scene.
      const Selectable* c = ui ? ui->control_at(at) : nullptr;
      return c && c->leads_out(home);
    };
    for (int f = 0; f < frames; ++f) {
      const Device& d = ctx.engine().device();
      // Maps a draw from -1 to 1 onto the screen: on a width of 1000, a draw of 0.5 lands at 750.
      // The values in a braced list are evaluated left to right, so x takes the first draw and y
      // the second. A plain function call would leave that order open and could break the
      // repeatability of a seed.
      const Vec2 at{(unit(rng) + 1) * 0.5f * float(d.screen_width), (unit(rng) + 1) * 0.5f * float(d.screen_height)};
      in.set_pointer_position(at);
      // Five of the six outcomes act; the sixth leaves the input as it is for a frame. Keys that
      // were pressed stay down until a release happens to pick them.
      switch (rng() % 6) {
        case 0: if (Key k = keys[pick_key(rng)]; !leads_out(k, at)) in.press(k); break;
        case 1: in.release(keys[pick_key(rng)]); break;
        case 2: if (Key k = keys[pick_key(rng)]; !leads_out(k, at)) in.tap(k); break;
        // Two separate statements, so the order of the two draws is fixed.
        case 3: in.set_axis("Horizontal", unit(rng)); in.set_axis("Vertical", unit(rng)); break;
        case 4: in.add_axis_delta("Mouse X", unit(rng) * 5); in.add_axis_delta("Mouse Y", unit(rng) * 5); break;
        default: break;
      }
      ctx.advance(1);
    }
    // Lets go of whatever the random input left held or set, and the extra frame shows the game
    // that state before the next step.
    in.clear();
    ctx.advance(1);
  }, Played::yes);
  b.add_step("time_scale", [](ScriptContext& ctx, const YAML::Node& a) {
    ctx.engine().set_time_scale(float(number_arg(ctx, a, "time_scale", 0, 100)));
  });
  // The text goes into the engine's log, so a later log: expectation can find it.
  b.add_step("log", [](ScriptContext& ctx, const YAML::Node& a) { ctx.engine().log().info("script: " + str(a)); }, Played::yes);
  b.add_step("activate", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap()) ctx.error(a, "activate: expected {Path: true|false}");
    // Entries take effect in the order written, so a later path is looked up after the earlier
    // objects have been switched.
    for (auto it = a.begin(); it != a.end(); ++it) {
      const bool on = bool_arg(ctx, it->second, "activate." + str(it->first));
      ctx.object(it->first).set_active(on);
    }
  });
  b.add_step("call", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap() || !a["op"]) ctx.error(a, "call: expected {behaviour|object: ..., op: Name, arg: value}");
    only_keys(ctx, a, {"behaviour", "object", "component", "op", "arg"});
    std::string op = str(a["op"]);
    Value arg = a["arg"] ? ctx.value_of(a["arg"]) : Value();
    // With no target named, the operation belongs to a class and is looked up by its full name in
    // the registry.
    if (!a["behaviour"] && !a["object"] && !a["component"]) {
      const StaticOpInfo* s = ctx.engine().registry().static_op(op);
      if (!s) ctx.error(a["op"], "no class-wide operation \"" + op + "\" (expected Class.Operation)");
      s->call();
      return;
    }
    Component& c = component_arg(ctx, a);
    const OpInfo* info = c.info() ? c.info()->op(op) : nullptr;
    if (!info) ctx.error(a["op"], "\"" + (c.info() ? c.info()->name : std::string("component")) + "\" has no operation \"" + op + "\"");
    // The range is tested only when an argument is given. Without one the operation receives the
    // empty Value.
    if (info->arg == ArgKind::Number && a["arg"]) {
      const double* d = arg.get_if<double>();
      if (!d || *d < info->arg_min || *d > info->arg_max)
        ctx.error(a["arg"], op + ": expected a number from " + Value(info->arg_min).to_string() + " to " +
                                Value(info->arg_max).to_string() + ", found " + arg.to_string());
    }
    if (info->arg == ArgKind::Bool && a["arg"] && !arg.is<bool>())
      ctx.error(a["arg"], op + ": expected true or false, found " + arg.to_string());
    info->call(c, arg);
  });
  b.add_step("set", [](ScriptContext& ctx, const YAML::Node& a) {
    if (!a.IsMap() || !a["value"]) ctx.error(a, "set: expected {static: Class.Field, value: v} or {behaviour: ..., field: name, value: v}");
    only_keys(ctx, a, {"static", "value", "behaviour", "object", "component", "field"});
    Value v = ctx.value_of(a["value"]);
    if (a["static"]) {
      std::string name = str(a["static"]);
      const RecordInfo* r = ctx.engine().registry().record(name);
      if (!r) ctx.error(a["static"], "no class-wide field \"" + name + "\"");
      // The record decides whether the value fits and answers false if not, which is turned into a
      // message with the expected type and range.
      if (!r->set(v)) ctx.error(a["value"], name + ": " + expected_value(ctx, r->type, v));
      return;
    }
    if (!a["field"]) ctx.error(a, "set: expected field: (the field to write) beside behaviour/object");
    Component& c = component_arg(ctx, a);
    std::string fname = str(a["field"]);
    const FieldInfo* f = field_of(c, fname);
    if (!f) ctx.error(a["field"], "no field \"" + fname + "\" on " + c.info()->name);
    // A field that refers to an object or a component cannot be written as a YAML value, so text
    // is read as an address and replaced by a pointer.
    if (v.is<std::string>() && (f->type.kind == FieldKind::Object || f->type.kind == FieldKind::Component)) {
      SceneObject* o = ctx.find_object(v.as<std::string>());
      if (!o) ctx.error(a["value"], "no object at \"" + v.as<std::string>() + "\"");
      v = Value(o);
      if (f->type.kind == FieldKind::Component) {
        Component* found = nullptr;
        // The field's own cast tells which components it accepts, and the first one that fits is
        // taken.
        for (auto& oc : o->components())
          if (f->type.cast && f->type.cast(oc.get())) { found = oc.get(); break; }
        // Stays a null component when none on the object fits; the field's setter below then
        // decides.
        v = Value(found);
      }
    }
    if (!f->set(c, v)) ctx.error(a["value"], fname + ": " + expected_value(ctx, f->type, v));
  });

  // Expectations.
  b.add_expectation("scene", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    // The name alone is not enough: while a load is pending, the current scene is about to be
    // replaced. With within: the expectation waits until the load is through.
    if (ctx.engine().scene_name() == str(a) && !ctx.engine().scene_load_pending()) return std::nullopt;
    return "the scene is \"" + ctx.engine().scene_name() + "\"";
  });
  b.add_expectation("active", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    if (!a.IsMap()) ctx.error(a, "active: expected {Path: true|false}");
    for (auto it = a.begin(); it != a.end(); ++it) {
      bool want = bool_arg(ctx, it->second, "active." + str(it->first));
      SceneObject* o = ctx.find_object(str(it->first));
      // A missing object counts as inactive, so {Path: false} also holds for an object that does
      // not exist.
      bool is = o && o->active_in_hierarchy();
      if (is != want) return str(it->first) + (o ? (is ? " is active" : " is inactive") : " does not exist");
    }
    return std::nullopt;
  });
  b.add_expectation("exists", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    // Inactive objects count as existing, because find_object looks for them too.
    if (ctx.find_object(str(a))) return std::nullopt;
    return "no object at \"" + str(a) + "\"";
  });
  b.add_expectation("field", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    if (!a.IsMap() || !a["name"]) ctx.error(a, "field: expected {behaviour|object: ..., name: field, equals: v}");
    only_keys(ctx, a, {"behaviour", "object", "component", "name", "equals", "above", "below", "tolerance"});
    Component& c = component_arg(ctx, a);
    std::string fname = str(a["name"]);
    const FieldInfo* f = field_of(c, fname);
    if (!f) ctx.error(a["name"], "no field \"" + fname + "\" on " + c.info()->name);
    return compare_value(ctx, a, fname, f->get(c));
  });
  b.add_expectation("static", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    if (!a.IsMap() || !a["name"]) ctx.error(a, "static: expected {name: Class.Field, equals: v}");
    only_keys(ctx, a, {"name", "equals", "above", "below", "tolerance"});
    std::string name = str(a["name"]);
    const RecordInfo* r = ctx.engine().registry().record(name);
    if (!r) ctx.error(a["name"], "no class-wide field \"" + name + "\"");
    return compare_value(ctx, a, name, r->get());
  });
  // The digest of the game's registered state (16 hex digits).
  b.add_expectation("state_digest", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    std::string want = str(a);
    // A malformed digest is an error in the script. Without this test it would look like a game
    // whose state differs.
    if (want.size() != 16 || want.find_first_not_of("0123456789abcdef") != std::string::npos)
      ctx.error(a, "state_digest: expected 16 hexadecimal digits, as the digest: step logs them");
    std::string got = state_digest_text(ctx.engine());
    if (got == want) return std::nullopt;
    return "the digest is " + got;
  });
  // Writes the digest in the form the state_digest expectation takes, so it can be copied from the
  // log into a script.
  b.add_step("digest", [](ScriptContext& ctx, const YAML::Node&) {
    ctx.engine().log().info("state digest " + state_digest_text(ctx.engine()));
  }, Played::yes);
  b.add_expectation("time_scale", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    // Compared with a tolerance, because a scale such as 0.1 is stored as a float and differs
    // slightly from the double read from the script.
    if (std::fabs(ctx.engine().time().scale - number_arg(ctx, a, "time_scale", 0, 100)) < 1e-4) return std::nullopt;
    return "the time scale is " + Value(ctx.engine().time().scale).to_string();
  });
  b.add_expectation("device", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    if (!a.IsMap()) ctx.error(a, "device: expected {language: L, online: B, package: P, version: V}");
    const Device& d = ctx.engine().device();
    for (auto it = a.begin(); it != a.end(); ++it) {
      std::string k = str(it->first);
      // Properties are compared as text, so online: needs exactly true or false; a spelling such
      // as True does not match.
      std::string want = str(it->second);
      std::string got;
      if (k == "language") got = d.language;
      else if (k == "package") got = d.package_id;
      else if (k == "version") got = d.version;
      else if (k == "online") got = d.online ? "true" : "false";
      else ctx.error(it->first, "unknown device property \"" + k + "\" (expected language, online, package, version)");
      if (got != want) return k + " is \"" + got + "\"";
    }
    return std::nullopt;
  });
  b.add_expectation("quit", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    if (ctx.engine().device().quit_requested == bool_arg(ctx, a, "quit")) return std::nullopt;
    return ctx.engine().device().quit_requested ? "quit was requested" : "no quit was requested";
  });
  b.add_expectation("link", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    // Part of a link is enough, and any link opened since this run of the application began will
    // do.
    for (auto& l : ctx.engine().device().links_opened)
      if (l.find(str(a)) != std::string::npos) return std::nullopt;
    std::string all;
    for (auto& l : ctx.engine().device().links_opened) all += (all.empty() ? "" : ", ") + l;
    return "links opened: [" + all + "]";
  });
  b.add_expectation("frame_at_least", [](ScriptContext& ctx, const YAML::Node& a) -> std::optional<std::string> {
    // Counts the frames of the current run only, so after a relaunch the number starts again with
    // the new engine.
    if (ctx.engine().time().frame >= whole_arg(ctx, a, "frame_at_least", k_max_frame_number)) return std::nullopt;
    return "frame " + std::to_string(ctx.engine().time().frame);
  });
}

}  // namespace engine
