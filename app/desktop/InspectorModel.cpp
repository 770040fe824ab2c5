/*
 * Turns live scene objects, component fields and class-wide records into rows of typed values and
 * text, and carries edits back to them. The refresh methods fill row vectors that the model keeps,
 * and read() sets a row's value, its text and whether it can be edited. write() goes the other
 * way: it checks that the target still exists, calls the setter, reads the row back, then tells
 * the log and on_edit. LogView and FrameTimeView keep running state of their own and are current
 * only after update() and add(). attach() drops what belongs to the former engine.
 */
#include "app/desktop/InspectorModel.h"

#include "app/desktop/EditSteps.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"

namespace app::desktop {

using engine::FieldKind;
using engine::Value;

namespace {

constexpr std::size_t k_text_limit = 400;  // a long list is cut here for the panel

// Null references become "none" before anything is dereferenced, and types not handled here go to
// Value's own to_string(). quote_strings is set for list elements and for refused values in error
// messages, so that an empty text can still be seen.
std::string text_of(const Value& v, bool quote_strings) {
  if (auto* o = v.get_if<engine::SceneObject*>()) return *o ? (*o)->name() : "none";
  if (auto* c = v.get_if<engine::Component*>()) {
    if (!*c) return "none";
    // An object "Gate" with a component of class "Door" gives "Gate (Door)"; without class
    // information it reads "Gate (component)".
    return (*c)->object().name() + " (" + ((*c)->info() ? (*c)->info()->name : std::string("component")) + ")";
  }
  if (auto* s = v.get_if<std::string>()) return quote_strings ? "\"" + *s + "\"" : *s;
  if (auto* q = v.get_if<engine::Quat>()) {
    // Euler degrees; what is left of a round trip (-0.00001) shows as 0.
    auto snap = [](float x) { return std::fabs(x) < 1e-3f ? 0.0f : x; };
    const engine::Vec3 e = q->to_euler();
    return "euler" + Value(engine::Vec3{snap(e.x), snap(e.y), snap(e.z)}).to_string();
  }
  if (auto* l = v.get_if<engine::ValueList>()) {
    std::string out = "[";
    // The length is tested before an element is added, so the text can pass 400 characters by that
    // element: at 395 a 20-character one is still appended, and then the loop stops.
    for (std::size_t i = 0; i < l->size() && out.size() < k_text_limit; ++i)
      out += (i ? ", " : "") + text_of((*l)[i], true);
    if (out.size() >= k_text_limit) out += " ...";
    return out + "]";
  }
  return v.to_string();
}

// Whether the value read holds what a field of `kind` holds.
bool of_kind(const Value& v, FieldKind kind) {
  // Several kinds share one stored type: whole numbers, floats and layer masks are read as double,
  // and a Vec2 as a Vec3.
  switch (kind) {
    case FieldKind::Bool: return v.is<bool>();
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::LayerMask: return v.is<double>();
    case FieldKind::String:
    case FieldKind::Key: return v.is<std::string>();
    case FieldKind::Vec2:
    case FieldKind::Vec3: return v.is<engine::Vec3>();
    case FieldKind::Color: return v.is<engine::Color>();
    case FieldKind::Quat: return v.is<engine::Quat>();
    case FieldKind::Object: return v.is<engine::SceneObject*>();
    case FieldKind::Component: return v.is<engine::Component*>();
    case FieldKind::List:
    case FieldKind::Map: return v.is<engine::ValueList>();
  }
  return false;
}

const char* property_name(ObjectProperty p) {
  switch (p) {
    case ObjectProperty::Active: return "active";
    case ObjectProperty::Name: return "name";
    case ObjectProperty::Tag: return "tag";
    case ObjectProperty::Layer: return "layer";
    case ObjectProperty::Position: return "position";
    case ObjectProperty::Rotation: return "rotation";
    case ObjectProperty::Scale: return "scale";
  }
  return "?";
}

// Has to agree with the types read_property() returns. read() checks one against the other, and a
// mismatch would turn the row into "(not readable)".
FieldKind property_kind(ObjectProperty p) {
  switch (p) {
    case ObjectProperty::Active: return FieldKind::Bool;
    case ObjectProperty::Name:
    case ObjectProperty::Tag: return FieldKind::String;
    case ObjectProperty::Layer: return FieldKind::Int;
    case ObjectProperty::Position:
    case ObjectProperty::Scale: return FieldKind::Vec3;
    case ObjectProperty::Rotation: return FieldKind::Quat;
  }
  return FieldKind::Float;
}

// Position, rotation and scale are relative to the parent, and Active is the object's own flag,
// whatever its ancestors' flags are.
Value read_property(const engine::SceneObject& o, ObjectProperty p) {
  switch (p) {
    case ObjectProperty::Active: return Value(o.active_self());
    case ObjectProperty::Name: return Value(o.name());
    case ObjectProperty::Tag: return Value(o.tag());
    case ObjectProperty::Layer: return Value(o.layer());
    case ObjectProperty::Position: return Value(o.local_position());
    case ObjectProperty::Rotation: return Value(o.local_rotation());
    case ObjectProperty::Scale: return Value(o.local_scale());
  }
  return {};
}

// Sets an object's own property; false when the value is not of its kind.
bool write_property(engine::SceneObject& o, ObjectProperty p, const Value& v) {
  switch (p) {
    case ObjectProperty::Active:
      if (!v.is<bool>()) return false;
      o.set_active(v.as<bool>());
      return true;
    case ObjectProperty::Name:
    case ObjectProperty::Tag: {
      auto* s = v.get_if<std::string>();
      if (!s) return false;
      if (p == ObjectProperty::Name) o.set_name(*s);
      else o.set_tag(*s);
      return true;
    }
    case ObjectProperty::Layer: {
      auto* d = v.get_if<double>();
      // Checked before the cast, so -1 and 32 are refused. int() cuts off a fraction: 3.7 becomes
      // layer 3.
      if (!d || *d < 0 || *d > 31) return false;  // layers are the bits of a LayerMask
      o.set_layer(int(*d));
      return true;
    }
    case ObjectProperty::Position:
    case ObjectProperty::Scale: {
      auto* x = v.get_if<engine::Vec3>();
      if (!x) return false;
      if (p == ObjectProperty::Position) o.set_local_position(*x);
      else o.set_local_scale(*x);
      return true;
    }
    case ObjectProperty::Rotation:
      // Takes a quaternion, as read_property() returns it, or a Vec3 of Euler degrees, as the
      // panel's rotation editor sends it.
      if (auto* q = v.get_if<engine::Quat>()) o.set_local_rotation(*q);
      else if (auto* e = v.get_if<engine::Vec3>()) o.set_local_euler_angles(*e);
      else return false;
      return true;
  }
  return false;
}

// "engine::NavigationSystem" -> "NavigationSystem".
std::string short_type_name(const std::type_info& t) {
  int status = 0;
  // The demangled name is allocated with malloc, so it is copied into a string before free(). On
  // failure the raw type name is used.
  char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && d ? d : t.name();
  std::free(d);
  if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace

std::string inspector_text(const Value& v) { return text_of(v, false); }

// Kinds not listed here count as editable, so a new kind also needs a case in
// InspectorPanel::edit(), whose default draws no widget.
bool inspector_editable(FieldKind kind) {
  switch (kind) {
    case FieldKind::Object:
    case FieldKind::Component:
    case FieldKind::List:
    case FieldKind::Map: return false;
    default: return true;
  }
}

bool contains_ignoring_case(std::string_view hay, std::string_view needle) {
  if (needle.empty()) return true;
  // tolower() is undefined for negative values other than EOF, and a char above 127 can be
  // negative, hence the cast first.
  auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != hay.end();
}

// ---------------------------------------------------------------- the log

void LogView::set_filter(std::string_view text) {
  // The same text again keeps the matches. A new one makes them worthless, so scanned_ returns to
  // 0 and the next update() tests the whole log; until then there are no matches.
  if (text == filter_) return;
  filter_ = text;
  matches_.clear();
  scanned_ = 0;
}

void LogView::set_problems_only(bool on) {
  if (on == problems_only_) return;
  problems_only_ = on;
  matches_.clear();
  scanned_ = 0;
}

bool LogView::matches(std::string_view line) const {
  // The level is known only from the line's prefix, which is compared with case, unlike the filter
  // text.
  if (problems_only_ && !line.starts_with("error: ") && !line.starts_with("warning: ")) return false;
  return contains_ignoring_case(line, filter_);
}

// scanned_ counts the lines already tested, so a call pays only for new ones: with 1000 scanned
// and 1003 in the log, it tests indices 1000 to 1002.
void LogView::update(const engine::Log& log) {
  const auto& lines = log.lines();
  if (lines.size() < scanned_) {  // the log was cleared
    matches_.clear();
    scanned_ = 0;
  }
  for (; scanned_ < lines.size(); ++scanned_)
    if (matches(lines[scanned_])) matches_.push_back(scanned_);
}

// The span points into matches_, so it holds only until the next update() or filter change. With
// 1200 matches and a limit of 500 it starts at match 700.
std::span<const std::size_t> LogView::last(std::size_t limit) const {
  std::span<const std::size_t> all(matches_);
  return all.size() > limit ? all.subspan(all.size() - limit) : all;
}

// ---------------------------------------------------------------- frame time

void FrameTimeView::put(std::size_t i, std::string_view name, double seconds, bool window) {
  // A new row takes its first time as its mean, which would otherwise climb slowly from 0.
  const bool fresh = i >= rows_.size();
  if (fresh) rows_.resize(i + 1);
  TimingRow& r = rows_[i];
  if (r.name != name) r.name.assign(name);
  r.window = window;
  // With a mean of 16 ms, a frame of 22 ms moves the mean by (22 - 16) / 60 = 0.1, to 16.1 ms.
  r.last_ms = seconds * 1000.0;
  // A mean over roughly the last second at 60 frames a second.
  r.mean_ms = fresh ? r.last_ms : r.mean_ms + (r.last_ms - r.mean_ms) * (1.0 / 60.0);
}

// Rows are found again by position, so they are put in a fixed order with i counting up: engine
// phases, their total, the systems while timed, then the window's parts.
void FrameTimeView::add(const engine::Engine& engine, const WindowTimes& w) {
  const engine::FrameTimes& t = engine.frame_times();
  std::size_t i = 0;
  for (std::size_t p = 0; p < engine::k_frame_phase_count; ++p)
    put(i++, engine::frame_phase_name(engine::FramePhase(p)), t.phase[p], false);
  put(i++, "engine step", t.total(), false);
  // Each system's share, named after its class, while system timing is on.
  const auto& systems = engine.systems();
  // Building a name means demangling and allocating, so the names are kept and rebuilt when the
  // number of systems changes.
  if (system_names_.size() != systems.size()) {
    system_names_.clear();
    for (auto& s : systems) system_names_.push_back("  " + short_type_name(typeid(*s)));
  }
  if (t.system_timing)
    for (std::size_t s = 0; s < systems.size() && s < t.system.size(); ++s) put(i++, system_names_[s], t.system[s], false);
  put(i++, "3D view", w.scene, true);
  put(i++, "post-processing", w.post, true);
  put(i++, "UI", w.ui, true);
  put(i++, "inspector", w.inspector, true);
  put(i++, "UI submit", w.submit, true);
  put(i++, "present (vsync)", w.present, true);
  put(i++, "frame", w.frame, true);
  // Drops rows left from a frame that had more, such as the systems' rows after system timing was
  // switched off.
  rows_.resize(i);
  // A ring of 240 frames: the 241st overwrites slot 0. After the increment, history_next_ % 240 is
  // the oldest slot, where history_start() lets the plot begin.
  history_[history_next_ % history_.size()] = float(w.frame * 1000.0);
  ++history_next_;
  ++frames_;
}

const TimingRow* FrameTimeView::row(std::string_view name) const {
  for (auto& r : rows_)
    if (r.name == name) return &r;
  return nullptr;
}

// ---------------------------------------------------------------- the model

void InspectorModel::attach(engine::Engine* engine) {
  // Rows point to the former engine's objects and registry, and LogView's scanned_ counts lines of
  // its log, so all of it is reset. on_edit is kept. With a null engine the refresh methods return
  // empty lists.
  engine_ = engine;
  tree_.clear();
  expanded_.clear();
  tree_filter_.clear();
  record_filter_.clear();
  selected_ = nullptr;
  object_rows_.clear();
  components_.clear();
  records_.clear();
  error_.clear();
  log_ = LogView{};
  frame_times_ = FrameTimeView{};
}

void InspectorModel::add_tree_rows(engine::SceneObject& o, int depth) {
  // A destroyed object is left out together with everything below it.
  if (o.destroyed()) return;
  TreeRow& r = tree_.emplace_back();
  r.object = &o;
  r.depth = depth;
  r.has_children = !o.children().empty();
  r.expanded = r.has_children && expanded(o);
  // Adding children can reallocate tree_ and leave r dangling, so r is complete before the loop
  // and must not be used once it runs.
  if (r.expanded)
    for (engine::SceneObject* c : o.children()) add_tree_rows(*c, depth + 1);
}

std::vector<TreeRow>& InspectorModel::refresh_tree() {
  tree_.clear();
  if (!engine_) return tree_;
  // The set of expanded objects is ignored here but not changed, so the tree opens as before once
  // the filter is cleared.
  if (!tree_filter_.empty()) {
    engine_->for_each_object([this](engine::SceneObject& o) {
      if (o.destroyed() || !contains_ignoring_case(o.name(), tree_filter_)) return;
      TreeRow& r = tree_.emplace_back();
      r.object = &o;
      r.has_children = !o.children().empty();
    });
    return tree_;
  }
  for (engine::SceneObject* root : engine_->roots()) add_tree_rows(*root, 0);
  return tree_;
}

// Kept by object id and not in the rows, since refresh_tree() builds those anew.
void InspectorModel::set_expanded(const engine::SceneObject& o, bool on) {
  if (on) expanded_.insert(o.id());
  else expanded_.erase(o.id());
}

void InspectorModel::reveal(const engine::SceneObject& o) {
  // Starts at the parent, so whether o itself is open stays as it was.
  for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) expanded_.insert(p->id());
}

void InspectorModel::select(engine::SceneObject* o) {
  selected_ = o;
  // The error may concern the object selected before, so it does not stay with the new one.
  error_.clear();
}

void InspectorModel::note(const std::string& what) {
  if (engine_) engine_->log().info("inspector: " + what);
}

void InspectorModel::set_active(engine::SceneObject& o, bool on) {
  // Without a change nothing is logged or reported, so a recorded session gets no step that does
  // nothing.
  if (o.active_self() == on) return;
  o.set_active(on);
  note(o.path() + (on ? " made active" : " made inactive"));
  if (on_edit) on_edit(activate_step(o, on));
}

void InspectorModel::set_enabled(engine::Component& c, bool on) {
  if (c.enabled() == on) return;
  c.set_enabled(on);
  if (on_edit) on_edit(enable_step(c, on));
  note((c.info() ? c.info()->name : std::string("component")) + " on " + c.object().path() +
       (on ? " enabled" : " disabled"));
}

void InspectorModel::read(ValueRow& row) const {
  // Cleared first, so that a failed read does not leave the previous value in the row.
  row.value = Value();
  // Tells a vanished target, "(gone)", from one that exists but gives no value of the row's kind,
  // "(not readable)". Records belong to no object, so for them it stays true.
  bool there = true;
  switch (row.source) {
    case ValueRow::Source::Object:
      if (auto* o = row.object.get()) row.value = read_property(*o, row.property);
      else there = false;
      break;
    case ValueRow::Source::Field:
      // A live component whose field has no getter also lands in the else branch, where there
      // stays true.
      if (auto* c = row.component.get(); c && row.field && row.field->get) row.value = row.field->get(*c);
      else there = !!row.component;
      break;
    case ValueRow::Source::Record:
      if (row.record && row.record->get) row.value = row.record->get();
      break;
  }
  row.readable = there && of_kind(row.value, row.kind);
  // Editable implies readable, which lets the panel's editors take the value as the row's type
  // without testing it.
  row.editable = row.readable && inspector_editable(row.kind);
  if (!there) row.text = "(gone)";
  else if (!row.readable) row.text = "(not readable)";
  else row.text = inspector_text(row.value);
}

std::vector<ValueRow>& InspectorModel::refresh_object() {
  engine::SceneObject* o = selected_.get();
  if (!o) {
    object_rows_.clear();
    return object_rows_;
  }
  static constexpr ObjectProperty k_all[] = {ObjectProperty::Active,   ObjectProperty::Name,     ObjectProperty::Tag,
                                             ObjectProperty::Layer,    ObjectProperty::Position, ObjectProperty::Rotation,
                                             ObjectProperty::Scale};
  // The rows are reused from call to call, which keeps the widget rectangles the panel stored in
  // them.
  object_rows_.resize(std::size(k_all));
  for (std::size_t i = 0; i < std::size(k_all); ++i) {
    ValueRow& r = object_rows_[i];
    r.source = ValueRow::Source::Object;
    r.property = k_all[i];
    r.label = property_name(k_all[i]);
    r.kind = property_kind(k_all[i]);
    r.object = o;
    read(r);
  }
  return object_rows_;
}

std::vector<ComponentRows>& InspectorModel::refresh_components() {
  engine::SceneObject* o = selected_.get();
  std::size_t n = 0;
  if (o)
    for (auto& c : o->components()) {
      if (c->destroyed()) continue;
      if (n >= components_.size()) components_.emplace_back();
      // n advances only for live components, so skipped ones leave no gap in the rows.
      ComponentRows& cr = components_[n++];
      const engine::ClassInfo* info = c->info();
      // A slot that now holds another component loses its old rows, and with them the rectangles
      // drawn for the other one's fields.
      if (cr.component.get() != c.get()) cr.fields.clear();
      cr.component = c.get();
      cr.info = info;
      cr.title = info ? info->name : short_type_name(typeid(*c)) + " (not registered)";
      cr.enabled = c->enabled();
      const std::size_t fields = info ? info->fields.size() : 0;
      cr.fields.resize(fields);
      for (std::size_t f = 0; f < fields; ++f) {
        ValueRow& r = cr.fields[f];
        r.source = ValueRow::Source::Field;
        r.field = &info->fields[f];
        r.label = r.field->name;
        r.kind = r.field->type.kind;
        r.state = !r.field->scene;
        r.component = c.get();
        read(r);
      }
    }
  // Cuts off rows of components that are gone; with nothing selected n is 0 and the list becomes
  // empty.
  components_.resize(n);
  return components_;
}

std::vector<ValueRow>& InspectorModel::refresh_records() {
  std::size_t n = 0;
  if (engine_)
    for (const engine::RecordInfo& rec : engine_->registry().records()) {
      if (!contains_ignoring_case(rec.name, record_filter_)) continue;
      if (n >= records_.size()) records_.emplace_back();
      // n counts matching records only, so after a filter change the same row can stand for
      // another record. Its source, record, label and kind are therefore set on every pass.
      ValueRow& r = records_[n++];
      r.source = ValueRow::Source::Record;
      r.record = &rec;
      r.label = rec.name;
      r.kind = rec.type.kind;
      read(r);
    }
  records_.resize(n);
  return records_;
}

// write() takes a non-empty result as proof that the pointers it is about to use are not null, so
// a new source has to check its own here.
std::string InspectorModel::target_of(const ValueRow& row) const {
  switch (row.source) {
    case ValueRow::Source::Object:
      if (engine::SceneObject* o = row.object.get()) return std::string(property_name(row.property)) + " of " + o->path();
      break;
    case ValueRow::Source::Field:
      if (engine::Component* c = row.component.get(); c && row.field)
        return (c->info() ? c->info()->name : std::string("component")) + "." + row.field->name + " on " +
               c->object().path();
      break;
    case ValueRow::Source::Record:
      if (row.record) return row.record->name;
      break;
  }
  return {};
}

void InspectorModel::log_written(const ValueRow& row) {
  std::string what = target_of(row);
  if (!what.empty()) note(what + " set to " + row.text);
}

bool InspectorModel::write(ValueRow& row, const Value& v, bool quiet) {
  error_.clear();
  // Taken before the setter runs, as the write can change what it describes, for instance when it
  // renames the object.
  const std::string what = target_of(row);
  if (what.empty()) {
    error_ = row.label + ": its object or component is gone";
    read(row);
    return false;
  }
  bool ok = false;
  // A setter can refuse by returning false or by throwing; an exception's text goes into the
  // error, and the row then shows what the target holds now.
  try {
    switch (row.source) {
      case ValueRow::Source::Object: ok = write_property(*row.object.get(), row.property, v); break;
      case ValueRow::Source::Field: ok = row.field->set && row.field->set(*row.component.get(), v); break;
      case ValueRow::Source::Record: ok = row.record->set && row.record->set(v); break;
    }
  } catch (const std::exception& e) {
    error_ = what + ": " + e.what();
    read(row);
    return false;
  }
  if (!ok) error_ = what + " does not take " + text_of(v, true);
  // The target may keep something other than v, such as layer 3 for 3.7, so the row is read back
  // before its text is logged.
  read(row);
  if (ok && !quiet) note(what + " set to " + row.text);
  // Not held back by quiet: a drag reports a step for each write that succeeds. edit_step() gets v
  // as it was asked for, along with the row as read back.
  if (ok && on_edit) on_edit(edit_step(row, v));
  return ok;
}

}  // namespace app::desktop
