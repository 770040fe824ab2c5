// `nightshift classes`: every registered class with its fields (type,
// default, required), state, operations and class-wide records: the
// reference a scene author reads. `--json` gives the same for tools.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Project.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace app {

namespace {

// An operation without an argument gets an empty text, so print_text writes bare parentheses after
// its name and to_json leaves "argument" out. The last return covers a value outside the
// enumerators.
const char* arg_name(engine::ArgKind a) {
  switch (a) {
    case engine::ArgKind::None: return "";
    case engine::ArgKind::Number: return "number";
    case engine::ArgKind::Bool: return "bool";
    case engine::ArgKind::String: return "text";
  }
  return "";
}

// `scene` decides where a row is shown: true puts it under "field" or "fields", false under
// "state", where the JSON has no "required".
struct FieldRow {
  std::string name, type, default_value;
  bool required = false, scene = true;
};

struct ClassRow {
  std::string name, scene_key;
  bool behaviour = false;
  std::vector<FieldRow> fields;
  std::vector<std::pair<std::string, std::string>> ops;      // name, argument
  std::vector<std::pair<std::string, std::string>> records;  // name, type
  std::vector<std::string> loads, looks_up, looks_up_tags, spawns;
};

// Copies what the report needs out of the registry into plain rows, so that print_text and to_json
// show the same facts and need no registry of their own.
std::vector<ClassRow> collect(const engine::Registry& registry) {
  std::vector<ClassRow> rows;
  for (auto& c : registry.classes()) {
    ClassRow row;
    row.name = c->name;
    row.scene_key = c->scene_key;
    row.behaviour = c->is_behaviour;
    // Defaults are what a new instance holds before a scene sets anything.
    std::unique_ptr<engine::Component> sample = c->create ? c->create() : nullptr;
    for (auto& f : c->fields) {
      FieldRow fr{f.name, f.type.describe(&registry), "", f.required, f.scene};
      // Object and component fields get no default, nor does any field of a class without a create
      // function, as there is no sample to read. The text stays empty then, and both outputs leave
      // the default out.
      if (sample && f.type.kind != engine::FieldKind::Object && f.type.kind != engine::FieldKind::Component)
        fr.default_value = f.get(*sample).to_string();
      row.fields.push_back(std::move(fr));
    }
    for (auto& o : c->ops) row.ops.emplace_back(o.name, arg_name(o.arg));
    // Records of all classes stand in one list as Class.name. The dot keeps classes with a common
    // beginning apart: "Door." matches "Door.opened", which gives "opened", but not
    // "Doorbell.rung". rfind from position 0 tests only the start of the name.
    const std::string prefix = c->name + ".";
    for (auto& r : registry.records())
      if (r.name.rfind(prefix, 0) == 0) row.records.emplace_back(r.name.substr(prefix.size()), r.type.describe(&registry));
    row.loads = c->loads_scenes;
    row.looks_up = c->looks_up_objects;
    row.looks_up_tags = c->looks_up_tags;
    row.spawns = c->spawns_templates;
    rows.push_back(std::move(row));
  }
  // The kind is compared before the name, so a behaviour Zone comes ahead of a component Audio.
  // The output does not depend on the order of registration.
  std::sort(rows.begin(), rows.end(), [](const ClassRow& a, const ClassRow& b) {
    if (a.behaviour != b.behaviour) return a.behaviour;  // behaviours first, then engine components
    return a.name < b.name;
  });
  return rows;
}

void print_text(const std::vector<ClassRow>& rows) {
  auto list = [](const char* what, const std::vector<std::string>& names) {
    if (names.empty()) return;
    std::string s;
    for (auto& n : names) s += (s.empty() ? "\"" : ", \"") + n + "\"";
    std::printf("  %s: %s\n", what, s.c_str());
  };
  for (auto& r : rows) {
    if (r.behaviour) std::printf("%s (behaviour)\n", r.name.c_str());
    else std::printf("%s (component%s%s)\n", r.name.c_str(), r.scene_key.empty() ? "" : ", scene key ", r.scene_key.c_str());
    for (auto& f : r.fields) {
      std::printf("  %s %s: %s", f.scene ? "field" : "state", f.name.c_str(), f.type.c_str());
      if (f.required) std::printf(", required");
      if (!f.default_value.empty()) std::printf(" = %s", f.default_value.c_str());
      std::printf("\n");
    }
    for (auto& [name, arg] : r.ops) std::printf("  op %s(%s)\n", name.c_str(), arg.c_str());
    for (auto& [name, type] : r.records) std::printf("  record %s.%s: %s\n", r.name.c_str(), name.c_str(), type.c_str());
    list("loads", r.loads);
    list("looks up", r.looks_up);
    list("looks up tags", r.looks_up_tags);
    list("spawns", r.spawns);
  }
}

// The arrays are written even when empty, so a tool can loop over them without a test. scene_key,
// default and argument are left out when their text is empty.
nlohmann::json to_json(const std::vector<ClassRow>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (auto& r : rows) {
    nlohmann::json c;
    c["name"] = r.name;
    c["kind"] = r.behaviour ? "behaviour" : "component";
    if (!r.scene_key.empty()) c["scene_key"] = r.scene_key;
    c["fields"] = nlohmann::json::array();
    c["state"] = nlohmann::json::array();
    for (auto& f : r.fields) {
      nlohmann::json j{{"name", f.name}, {"type", f.type}};
      if (f.scene) j["required"] = f.required;
      if (!f.default_value.empty()) j["default"] = f.default_value;
      c[f.scene ? "fields" : "state"].push_back(std::move(j));
    }
    c["operations"] = nlohmann::json::array();
    for (auto& [name, arg] : r.ops) {
      nlohmann::json j{{"name", name}};
      if (!arg.empty()) j["argument"] = arg;
      c["operations"].push_back(std::move(j));
    }
    c["records"] = nlohmann::json::array();
    for (auto& [name, type] : r.records) c["records"].push_back({{"name", name}, {"type", type}});
    c["loads"] = r.loads;
    c["looks_up"] = r.looks_up;
    c["looks_up_tags"] = r.looks_up_tags;
    c["spawns"] = r.spawns;
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace

// Works from the registry alone, so it needs no content check and answers even while scene files
// are broken.
int command_classes(Project& project, bool json) {
  auto rows = collect(project.registry());
  if (json) std::cout << to_json(rows).dump(2) << "\n";
  else print_text(rows);
  return 0;
}

}  // namespace app

namespace app {

namespace {
// A placed class places its registered bases too: an object carrying a
// derived behaviour carries the base's part of it.
void mark_placed(const engine::ObjectDesc& o, std::set<const engine::ClassInfo*>& placed) {
  // For a Lamp derived from Device this marks Lamp, then Device, and stops at the null base. A
  // component without a class marks nothing.
  for (const engine::ComponentDesc& c : o.components)
    for (const engine::ClassInfo* cls = c.cls; cls; cls = cls->base) placed.insert(cls);
  for (const engine::ObjectDesc& ch : o.children) mark_placed(ch, placed);
}
}  // namespace

// Needs the content parsed in full first, as command_validate and command_unplaced do with
// parse_all(). A class placed only in a file not yet read would be listed here by mistake.
std::vector<std::string> unplaced_classes(const Project& project) {
  const engine::Content& content = project.content();
  std::set<const engine::ClassInfo*> placed;
  for (const auto& scene : content.scenes())
    for (const engine::ObjectDesc& o : scene->objects) mark_placed(o, placed);
  for (const std::string& path : content.template_paths())
    if (const engine::TemplateDesc* t = content.find_template(path)) mark_placed(t->root, placed);
  std::vector<std::string> names;
  // Placed classes are matched by the address of their ClassInfo, not by name. Engine components
  // and classes meant for tests are not reported.
  for (const auto& c : content.registry().classes())
    if (c->is_behaviour && !c->for_tests && !placed.count(c.get())) names.push_back(c->name);
  std::sort(names.begin(), names.end());
  return names;
}

int command_unplaced(const Project& project) {
  // A file with errors is left out of the content, and what it places with it.
  project.content().parse_all();
  if (report_content_errors(project)) return 2;
  const std::vector<std::string> names = unplaced_classes(project);
  for (const std::string& n : names) std::printf("%s\n", n.c_str());
  // The count goes to standard error, so that standard output holds only the names and can be
  // piped. Finding some is no failure: the exit code stays 0.
  std::fprintf(stderr, "classes: %zu behaviour classes are placed in no scene or template\n", names.size());
  return 0;
}

}  // namespace app
