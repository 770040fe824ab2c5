#pragma once
// What the live inspector (F1 in the window) shows and changes, apart from
// drawing it: the scene's object tree with the active flags, the selected
// object's own properties and its components' registered fields and state,
// the class-wide records, the log with a filter, and the frame time by
// phase. Everything is read and written through the registry's
// descriptors (`describe`), so no class needs code of its own here; the
// panel (InspectorPanel) only draws these rows and hands edits back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Value.h"

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace app::desktop {

// A value as the panel shows it: references as their target's name (a
// component as "Name (Class)"), or "none"; lists element by element.
std::string inspector_text(const engine::Value& v);
// Whether the panel offers an editor for values of this kind (numbers,
// bools, texts, keys, vectors, colours, rotations); references, lists and
// maps are shown only.
bool inspector_editable(engine::FieldKind kind);
// Case-insensitive (ASCII) substring test; an empty needle matches all.
bool contains_ignoring_case(std::string_view hay, std::string_view needle);

// Where the panel drew a widget in the last frame (frame pixels, top-left
// origin); empty until drawn.
struct DrawnRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  float cx() const { return (x0 + x1) * 0.5f; }
  float cy() const { return (y0 + y1) * 0.5f; }
};

struct TreeRow {
  engine::Ref<engine::SceneObject> object;
  int depth = 0;
  bool has_children = false;
  bool expanded = false;
  DrawnRect toggle, label;  // the active toggle and the name
};

// A scene object's own properties, shown above its components.
enum class ObjectProperty : std::uint8_t { Active, Name, Tag, Layer, Position, Rotation, Scale };

// One editable (or shown) value: an object property, a component's field or
// state, or a class-wide record.
struct ValueRow {
  enum class Source : std::uint8_t { Object, Field, Record };
  Source source = Source::Field;
  std::string label;
  engine::FieldKind kind = engine::FieldKind::Float;
  bool state = false;     // a state field: read and written by scripts, not set by scenes
  bool readable = false;  // the value read is of the field's type
  bool editable = false;
  engine::Value value;
  std::string text;  // inspector_text(value), or why it cannot be shown
  engine::Ref<engine::SceneObject> object;
  engine::Ref<engine::Component> component;
  const engine::FieldInfo* field = nullptr;
  const engine::RecordInfo* record = nullptr;
  ObjectProperty property = ObjectProperty::Active;
  DrawnRect widget;
};

struct ComponentRows {
  engine::Ref<engine::Component> component;
  const engine::ClassInfo* info = nullptr;  // null for a class that was never registered
  std::string title;
  bool enabled = true;
  std::vector<ValueRow> fields;
};

// The last lines of the log that hold a text (any case), optionally only
// errors and warnings. New lines are scanned once as they arrive.
class LogView {
 public:
  void set_filter(std::string_view text);
  const std::string& filter() const { return filter_; }
  void set_problems_only(bool on);
  bool problems_only() const { return problems_only_; }
  // Brings the matches up to the log (a cleared log is scanned afresh).
  void update(const engine::Log& log);
  // Indices into the log's lines of the last `limit` matches, oldest first.
  std::span<const std::size_t> last(std::size_t limit) const;
  std::size_t match_count() const { return matches_.size(); }

 private:
  bool matches(std::string_view line) const;
  std::string filter_;
  bool problems_only_ = false;
  std::vector<std::size_t> matches_;
  std::size_t scanned_ = 0;
};

// The frame time by phase: the engine's phases and systems, then the
// window's own work, each as the last frame's time and a running mean.
struct TimingRow {
  std::string name;
  double last_ms = 0, mean_ms = 0;
  bool window = false;  // measured by the window rather than the engine step
};

// The window's share of a frame, in seconds (CPU time: drawing calls are
// queued, the GPU's own time is NIGHTSHIFT_GPU_TIMES's).
struct WindowTimes {
  double scene = 0;      // the 3D view
  double post = 0;       // post-processing passes
  double ui = 0;         // the game's UI, ads, toasts
  double inspector = 0;  // this panel
  double submit = 0;     // handing the UI's draw lists to OpenGL
  double present = 0;    // showing the frame (waits for vsync)
  double frame = 0;      // the whole frame, start to start
};

class FrameTimeView {
 public:
  // Folds in one frame: the engine's last step and the window's parts.
  void add(const engine::Engine& engine, const WindowTimes& window);
  const std::vector<TimingRow>& rows() const { return rows_; }
  const TimingRow* row(std::string_view name) const;
  std::uint64_t frames() const { return frames_; }
  // The last frame's whole time, for the plot (oldest first once full).
  std::span<const float> history() const { return history_; }
  std::size_t history_start() const { return history_next_ % history_.size(); }

 private:
  void put(std::size_t i, std::string_view name, double seconds, bool window);
  std::vector<TimingRow> rows_;
  std::vector<std::string> system_names_;
  std::vector<float> history_ = std::vector<float>(240, 0.f);
  std::size_t history_next_ = 0;
  std::uint64_t frames_ = 0;
};

class InspectorModel {
 public:
  // A new run (or none): the selection, the tree's state and the filters go.
  void attach(engine::Engine* engine);
  engine::Engine* engine() const { return engine_; }

  // ---- the object tree ----
  // Rows in hierarchy order: the roots, and the children of expanded
  // objects. With a name filter: every object whose name holds it, flat.
  std::vector<TreeRow>& refresh_tree();
  std::vector<TreeRow>& tree() { return tree_; }
  void set_tree_filter(std::string_view text) { tree_filter_ = text; }
  const std::string& tree_filter() const { return tree_filter_; }
  void set_expanded(const engine::SceneObject& o, bool on);
  bool expanded(const engine::SceneObject& o) const { return expanded_.count(o.id()) != 0; }
  // Expands every ancestor of `o`, so that its row shows.
  void reveal(const engine::SceneObject& o);
  void select(engine::SceneObject* o);
  engine::SceneObject* selected() const { return selected_.get(); }
  // Sets an object's own active flag (logged).
  void set_active(engine::SceneObject& o, bool on);

  // ---- the selected object ----
  std::vector<ValueRow>& refresh_object();
  std::vector<ValueRow>& object_rows() { return object_rows_; }
  std::vector<ComponentRows>& refresh_components();
  std::vector<ComponentRows>& components() { return components_; }
  void set_enabled(engine::Component& c, bool on);

  // ---- class-wide records ----
  std::vector<ValueRow>& refresh_records();
  std::vector<ValueRow>& records() { return records_; }
  void set_record_filter(std::string_view text) { record_filter_ = text; }
  const std::string& record_filter() const { return record_filter_; }

  // Writes a value through the row's registered setter (or the object's own
  // property), logs it (unless `quiet`: a drag writes every frame and is
  // logged once with log_written when it ends), and reads the row back.
  // False, with last_error(), when the target is gone or does not take the
  // value.
  bool write(ValueRow& row, const engine::Value& v, bool quiet = false);
  void log_written(const ValueRow& row);
  // Told of every edit that took, as the session-script step that makes it
  // (app/desktop/EditSteps.h): the recorder of a played session keeps it.
  std::function<void(const std::string& step)> on_edit;
  const std::string& last_error() const { return error_; }

  LogView& log() { return log_; }
  FrameTimeView& frame_times() { return frame_times_; }

 private:
  void add_tree_rows(engine::SceneObject& o, int depth);
  void read(ValueRow& row) const;
  // "Class.field on Path", "position of Path", "Class.Record"; empty when gone.
  std::string target_of(const ValueRow& row) const;
  void note(const std::string& what);

  engine::Engine* engine_ = nullptr;
  std::vector<TreeRow> tree_;
  std::unordered_set<std::uint64_t> expanded_;
  std::string tree_filter_, record_filter_;
  engine::Ref<engine::SceneObject> selected_;
  std::vector<ValueRow> object_rows_;
  std::vector<ComponentRows> components_;
  std::vector<ValueRow> records_;
  std::string error_;
  LogView log_;
  FrameTimeView frame_times_;
};

}  // namespace app::desktop
