/*
 * Lets a session script choose the data a run starts from and check what the run has written. The
 * two settings act on the PlatformHub: one picks its data folder, the other overrides its
 * configuration. The two expectations open their own reader on the hub's path or folder at each
 * call, so they judge the files and not the values the running game holds in memory. An
 * expectation returns nothing when it is met and otherwise a text saying what was found; mistakes
 * in the script itself go to ctx.error.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptContext.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"
#include "services/platform/PlatformHub.h"
#include "services/script/ServiceScriptCommands.h"

namespace services {

namespace {

// A missing node, a list or a map reads as empty text, so that callers can compare the result and
// report the error in their own words.
std::string scalar(const YAML::Node& n) { return n && n.IsScalar() ? n.Scalar() : std::string(); }

// Reads of files for expectations say nothing in the run's log: the check
// may run every frame of a `within:` wait.
void quiet(std::string_view) {}

void store_setting(engine::ScriptContext& ctx, const YAML::Node& v) {
  PlatformHub& hub = script_hub(ctx, v);
  if (v.IsScalar()) {
    const std::string& mode = v.Scalar();
    std::string err;
    if (mode == "fresh") err = hub.use_temporary_data_folder();
    else if (mode == "keep") err = hub.use_configured_data_folder();
    else ctx.error(v, "store: expected fresh, keep or {files: {name: text}}");
    if (!err.empty()) ctx.error(v, "store: " + err);
    return;
  }
  if (!v.IsMap()) ctx.error(v, "store: expected fresh, keep or {files: {name: text}}");
  // This test stands after the scalar branch, so a played script can still use fresh and keep.
  if (ctx.played) ctx.error(v, "a played script gives only what a player gives: store: files: writes the game's data (use store: fresh or keep)");
  std::vector<std::pair<std::string, std::string>> files;
  for (auto it : v) {
    if (scalar(it.first) != "files") ctx.error(it.first, "store: unknown key \"" + scalar(it.first) + "\" (expected files)");
    const YAML::Node list = it.second;
    if (!list.IsMap()) ctx.error(list, "store.files: expected a map of file names to their text");
    for (auto f : list) {
      const std::string name = scalar(f.first);
      if (!PlatformHub::data_file_path(name))
        ctx.error(f.first, "store.files: \"" + name +
                                "\" is not a data file (expected prefs.json, notifications.json or a save-document "
                                "name such as save.txt)");
      if (!f.second.IsScalar()) ctx.error(f.second, "store.files." + name + ": expected the file's text as a string");
      files.emplace_back(name, f.second.Scalar());
    }
  }
  // The folder changes only once the whole list has been checked, and all files are handed over in
  // one call.
  if (std::string err = hub.use_temporary_data_folder(files); !err.empty()) ctx.error(v, "store: " + err);
}

// config: {ads.sdk_key: "...", probe.url: "..."}: overrides of settings for this run.
void config_setting(engine::ScriptContext& ctx, const YAML::Node& v) {
  PlatformHub& hub = script_hub(ctx, v);
  if (!v.IsMap()) ctx.error(v, "config: expected a map of setting keys to values");
  for (auto it : v) {
    const std::string key = scalar(it.first);
    if (!it.second.IsScalar()) ctx.error(it.second, "config." + key + ": expected a single value");
    // The same check as --set: a key the settings file defines, a duration in range.
    if (std::string why = hub.config().check_override(key, it.second.Scalar()); !why.empty())
      ctx.error(it.first, "config." + key + ": " + why);
    hub.config().set_override(key, it.second.Scalar());
  }
  // Applied once, after the last override, so that settings which belong together take effect
  // together.
  hub.apply_config();
}

// expect: {setting: {key: K, equals: V}} or {setting: {key: K, exists: false}}:
// what the settings store holds on disk, which is what the next launch reads.
std::optional<std::string> setting_expectation(engine::ScriptContext& ctx, const YAML::Node& a) {
  PlatformHub& hub = script_hub(ctx, a);
  if (!a.IsMap() || !a["key"]) ctx.error(a, "setting: expected {key: Name, equals: value} or {key: Name, exists: false}");
  const std::string key = scalar(a["key"]);
  // A fresh store on the same path sees only what was saved: a value set in hub.prefs() but not
  // yet written does not count here.
  platform::PrefsStore stored(hub.prefs().path(), quiet);
  std::string text;
  std::optional<double> number;
  bool present = true;
  // The getters are tried by type, and the one that answers decides how the value compares: an int
  // or float fills number as well as text, a string fills text alone.
  if (auto i = stored.get_int(key)) number = *i, text = std::to_string(*i);
  else if (auto f = stored.get_float(key)) number = *f, text = engine::Value(*f).to_string();
  else if (auto s = stored.get_string(key)) text = *s;
  else present = false;
  const bool is_number = number.has_value();
  // Quotes mark a stored text in the messages, so the number 2 shows as 2 and the text 2 as "2".
  const std::string shown = present ? (is_number ? text : "\"" + text + "\"") : std::string();
  if (a["exists"]) {
    const bool want = engine::bool_arg(ctx, a["exists"], "setting.exists");
    if (want != present) return key + (present ? " is stored (" + shown + ")" : " is not stored");
  }
  if (a["equals"]) {
    // A file that failed to load also looks like a missing key, so the load error is added to tell
    // the two apart.
    if (!present) return key + " is not stored" + (stored.load_error().empty() ? "" : " (" + stored.load_error() + ")");
    if (!stored_value_matches(ctx, text, number, a["equals"])) return key + " is " + shown;
  }
  return std::nullopt;
}

// expect: {saved: {document: save.txt, key: Level, equals: "2"}}, or with
// exists: false for a document or a key that must be absent.
std::optional<std::string> saved_expectation(engine::ScriptContext& ctx, const YAML::Node& a) {
  PlatformHub& hub = script_hub(ctx, a);
  if (!a.IsMap() || !a["document"])
    ctx.error(a, "saved: expected {document: save.txt, key: Name, equals: value} or {document: save.txt, exists: false}");
  const std::string name = scalar(a["document"]);
  if (!platform::SaveFileLibrary::valid_name(name)) ctx.error(a["document"], "saved: \"" + name + "\" is not a document name");
  platform::SaveFileLibrary library(hub.saves().folder(), quiet);
  const bool want_exists = a["exists"] ? engine::bool_arg(ctx, a["exists"], "saved.exists") : true;
  if (!a["key"]) {
    const bool exists = library.exists(name);
    if (exists != want_exists) return name + (exists ? " exists" : " does not exist");
    // Here the document's presence is as expected. An absent one is done; a present one must still
    // open, which the lines below check.
    if (!exists) return std::nullopt;
  }
  std::string why;
  auto doc = library.open_read(name, &why);
  if (!a["key"]) return doc ? std::nullopt : std::optional<std::string>(name + " cannot be read: " + why);
  if (!doc) {
    // A document that is not there holds no key, so exists: false is already met.
    if (!want_exists) return std::nullopt;
    return name + (library.exists(name) ? " cannot be read: " + why : " does not exist");
  }
  const std::string key = scalar(a["key"]);
  auto text = doc->read_text(key);
  // The absence check asks has() and not text, because a key holding a list or an object yields no
  // text and yet is present.
  if (!want_exists) return doc->has(key) ? std::optional<std::string>(name + " holds " + key) : std::nullopt;
  if (!text) return name + (doc->has(key) ? " holds " + key + " as a list, object, true/false or null" : " has no " + key);
  // Document values arrive as text, so number_in supplies the number. A stored 2.0 matches a
  // wanted number 2, but not a wanted text "2", which must be equal character by character.
  if (a["equals"] && !stored_value_matches(ctx, *text, number_in(*text), a["equals"]))
    return name + ": " + key + " is " + *text;
  return std::nullopt;
}

}  // namespace

void add_store_script_commands(engine::ScriptCommands& commands) {
  // Played::yes admits the setting as a whole; store_setting itself turns away the files form.
  commands.add_setting("store", store_setting, engine::Played::yes);
  commands.add_setting("config", config_setting);
  commands.add_expectation("setting", setting_expectation);
  commands.add_expectation("saved", saved_expectation);
}

}  // namespace services
