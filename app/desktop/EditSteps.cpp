/*
 * Turns one inspector edit into one line of text for a session script. The row's source decides
 * the form of the step, and the new value is first put into script text. When the value has no
 * such text, or what the row points at is gone, the line becomes a comment that says what was
 * changed, so the caller gets a line either way.
 */
#include "app/desktop/EditSteps.h"

#include <cstdio>
#include <optional>

#include "app/desktop/InspectorModel.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/script/InputRecorder.h"

namespace app::desktop {

namespace {

// A value as a script writes it, exactly (numbers to the last bit), or
// nothing when the `set:` step cannot say it.
std::optional<std::string> script_value(const engine::Value& v) {
  // Room for three floats at nine digits: each takes at most 15 characters, such as
  // -1.17549435e-38, so the vector needs about 51.
  char b[96];
  if (auto* d = v.get_if<double>()) {
    // Seventeen significant digits bring a double back bit for bit, and nine do the same for the
    // floats of a vector below. The price is longer text: 0.1 is written as 0.10000000000000001.
    std::snprintf(b, sizeof b, "%.17g", *d);
    return std::string(b);
  }
  if (auto* t = v.get_if<bool>()) return std::string(*t ? "true" : "false");
  if (auto* s = v.get_if<std::string>()) return engine::valid_utf8(*s) ? std::optional(engine::yaml_quoted(*s)) : std::nullopt;
  if (auto* p = v.get_if<engine::Vec3>()) {
    std::snprintf(b, sizeof b, "[%.9g, %.9g, %.9g]", double(p->x), double(p->y), double(p->z));
    return std::string(b);
  }
  // References are written as the object's path. A null one gives nothing, so clearing a reference
  // ends as a comment.
  if (auto* o = v.get_if<engine::SceneObject*>()) return *o ? std::optional(engine::yaml_quoted((*o)->path())) : std::nullopt;
  if (auto* c = v.get_if<engine::Component*>())
    return *c ? std::optional(engine::yaml_quoted((*c)->object().path())) : std::nullopt;
  return std::nullopt;
}

// Line breaks become spaces, because text after a break would stand outside the comment and be
// read as script.
std::string comment(const std::string& what) {
  std::string line = "# not replayed: the inspector " + what;
  for (char& ch : line)
    if (ch == '\n' || ch == '\r') ch = ' ';
  return line;
}

}  // namespace

std::string edit_step(const ValueRow& row, const engine::Value& written) {
  const std::optional<std::string> v = script_value(written);
  switch (row.source) {
    case ValueRow::Source::Record:
      if (v && row.record) return "set: {static: " + engine::yaml_quoted(row.record->name) + ", value: " + *v + "}";
      return comment("set " + row.label);
    case ValueRow::Source::Field: {
      const engine::Component* c = row.component.get();
      if (v && c && c->info() && row.field)
        return "set: {component: " + engine::yaml_quoted(c->info()->name) + ", object: " +
               engine::yaml_quoted(c->object().path()) + ", field: " + engine::yaml_quoted(row.field->name) +
               ", value: " + *v + "}";
      return comment("set " + row.label + (c ? " on " + c->object().path() : std::string()));
    }
    case ValueRow::Source::Object:
      break;
  }
  const engine::SceneObject* o = row.object.get();
  // Of an object's own properties only the active flag has a step; the others fall through to the
  // comment.
  if (row.property == ObjectProperty::Active && o && written.get_if<bool>())
    return activate_step(*o, *written.get_if<bool>());
  return comment("set " + row.label + (o ? " of " + o->path() : std::string()));
}

std::string activate_step(const engine::SceneObject& o, bool on) {
  return "activate: {" + engine::yaml_quoted(o.path()) + ": " + (on ? "true" : "false") + "}";
}

std::string enable_step(const engine::Component& c, bool on) {
  return comment(std::string(on ? "enabled " : "disabled ") + (c.info() ? c.info()->name : std::string("a component")) +
                 " on " + c.object().path());
}

}  // namespace app::desktop
