/*
 * Draws the live inspector with ImGui: a scene window on the left with the object tree and the
 * selection, and a run window on the right with frame times, records and the log. handle()
 * collects SDL events, before_frame() turns them into ImGui's mouse state and sets the scale, and
 * draw() builds the windows from InspectorModel's rows and passes edits back. before_frame() has
 * to run before ImGui starts its frame, and draw() within it. draw() ends by noting whether ImGui
 * wants the mouse and the keyboard, which decides the events handle() claims until the next one.
 */
#include "app/desktop/InspectorPanel.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Engine.h"

namespace app::desktop {

using engine::FieldKind;
using engine::Value;

namespace {

constexpr std::size_t k_log_lines = 500;  // the log shows the last lines that match
constexpr float k_font_px = 16;           // panel text at a 1000-pixel-high frame
const ImVec4 k_dim{0.6f, 0.6f, 0.6f, 1};
const ImVec4 k_state{0.55f, 0.75f, 1.0f, 1};
const ImVec4 k_error{1.0f, 0.45f, 0.4f, 1};
// Also marks the total rows of the frame time table.
const ImVec4 k_warning{1.0f, 0.85f, 0.4f, 1};

// ImGui answers for the item submitted last, so this has to come right after the widget it
// measures.
DrawnRect item_rect() {
  ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  return {a.x, a.y, b.x, b.y};
}

// Copies `text` into `buf` (cut to fit) for ImGui's text boxes.
template <std::size_t N>
void fill(std::array<char, N>& buf, const std::string& text) {
  // One byte is kept for the terminator: a 128-byte buffer takes 127 bytes of text.
  const std::size_t n = std::min(text.size(), N - 1);
  std::memcpy(buf.data(), text.data(), n);
  buf[n] = '\0';
}

// A width of -FLT_MIN stretches the box to the right edge. The result is true in the frames in
// which the text changed, and only then do the callers hand it to the model.
bool filter_box(const char* id, const char* hint, std::array<char, 128>& buf) {
  ImGui::SetNextItemWidth(-FLT_MIN);
  return ImGui::InputTextWithHint(id, hint, buf.data(), buf.size());
}

// The label column starts at label_width pixels and the value gets the rest. table_row() fills the
// table, and the caller closes it.
void begin_value_table(const char* id, float label_width) {
  ImGui::BeginTable(id, 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_Resizable);
  ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthFixed, label_width);
  ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch);
}

}  // namespace

InspectorPanel::InspectorPanel() = default;
InspectorPanel::~InspectorPanel() = default;

void InspectorPanel::attach(engine::Engine& engine) {
  engine_ = &engine;
  model_.attach(&engine);
  // The model has just cleared its filters, so the text boxes are emptied to match; otherwise they
  // would show filters that are not applied.
  tree_filter_[0] = record_filter_[0] = log_filter_[0] = '\0';
  // Timing is switched on per engine, so a new one has to be told again when the panel is already
  // open.
  if (open_) engine.set_system_timing(true);
}

void InspectorPanel::set_open(bool on) {
  if (on == open_) return;
  open_ = on;
  // Puts both windows back to their default places at the next draw().
  place_ = true;
  // draw() does not update these while closed, so a leftover true would let handle() go on
  // claiming clicks and typing.
  wants_mouse_ = wants_text_ = false;
  held_.fill(false);
  pressed_.fill(false);
  // Keys held when it closed were let go while it did not listen.
  if (ImGui::GetCurrentContext()) {
    ImGuiIO& io = ImGui::GetIO();
    for (bool& k : io.KeysDown) k = false;
    io.KeyCtrl = io.KeyShift = io.KeyAlt = io.KeySuper = false;
  }
  if (engine_) engine_->set_system_timing(on);
}

bool InspectorPanel::take_step() {
  // A closed panel never holds up the run. paused_ keeps its value and counts again once the panel
  // is open.
  if (!open_ || !paused_) return true;
  const bool once = step_requested_;
  // Used up here, so one click on Step lets a single call through and the next returns false
  // again.
  step_requested_ = false;
  return once;
}

// True means that the panel claims the event. The decision rests on the last draw(), so it can be
// a frame old. fx and fy are used as the cursor position in place of the event's own coordinates.
bool InspectorPanel::handle(const SDL_Event& ev, float fx, float fy) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      mouse_x_ = fx;
      mouse_y_ = fy;
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // ImGui counts left 0, right 1, middle 2, an order that differs from SDL's. Other buttons
      // give -1 and are not claimed.
      const int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1
                    : ev.button.button == SDL_BUTTON_MIDDLE                                         ? 2
                                                                                                    : -1;
      mouse_x_ = fx;
      mouse_y_ = fy;
      if (b < 0) return false;
      const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      held_[std::size_t(b)] = down;
      // A press and its release within one frame still reach ImGui as a click.
      if (down) pressed_[std::size_t(b)] = true;
      // Only presses are claimed. A release is passed on, so that a button pressed in the game and
      // let go over the panel does not stay held there.
      return down && wants_mouse_;
    }
    case SDL_MOUSEWHEEL:
      if (!wants_mouse_) return false;
      // Summed, since several wheel events can arrive within one frame.
      wheel_ += float(ev.wheel.y);
      return true;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      // ImGui gets the event whether or not it is claimed, which keeps its key state right for
      // when a text box takes the focus.
      ImGui_ImplSDL2_ProcessEvent(&ev);
      return wants_text_;
    case SDL_KEYUP:
      // The release is passed on as well, since the press may have reached the game before a text
      // box took the focus.
      ImGui_ImplSDL2_ProcessEvent(&ev);
      return false;
    default: return false;
  }
}

void InspectorPanel::before_frame(int frame_h, bool cursor_free) {
  ImGuiIO& io = ImGui::GetIO();
  // An unscaled copy is needed because ScaleAllSizes() multiplies in place: scaling by 1.5 and
  // later by 2 on one style would give 3.
  if (!base_style_) base_style_ = std::make_unique<ImGuiStyle>(ImGui::GetStyle());
  if (!open_ || !cursor_free) {
    // Closed, or the mouse looks around: ImGui sees no mouse at all.
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    for (int i = 0; i < 3; ++i) io.MouseDown[i] = false;
    // Clicks and wheel turns made meanwhile are dropped, or they would take effect as soon as the
    // cursor is free.
    pressed_.fill(false);
    wheel_ = 0;
  } else {
    // ImGui takes -FLT_MAX as no mouse, which is also what a negative coordinate gives here.
    io.MousePos = mouse_x_ >= 0 && mouse_y_ >= 0 ? ImVec2(mouse_x_, mouse_y_) : ImVec2(-FLT_MAX, -FLT_MAX);
    for (std::size_t i = 0; i < 3; ++i) {
      // pressed_ holds the button down for this one frame even when its release has already come;
      // the next frame sees it up, which completes the click.
      io.MouseDown[i] = held_[i] || pressed_[i];
      pressed_[i] = false;
    }
    io.MouseWheel = wheel_;
    wheel_ = 0;
  }
  if (!open_) {
    // The font scale applies to the whole ImGui context, so it goes back to 1 while the panel is
    // closed.
    io.FontGlobalScale = 1;
    return;
  }
  // Text and spacing grow with the frame, so the panel reads the same on a
  // laptop window and on a 4K screen.
  const float s = std::clamp(float(frame_h) / 1000.0f, 0.75f, 2.5f);
  // A frame 1440 pixels high gives s = 1.44 and text of 16 x 1.44 = 23.04 pixels, which for a
  // 13-pixel font is a scale of about 1.77. Without a loaded font 13 is assumed.
  const float baked = io.Fonts->Fonts.empty() ? 13.0f : io.Fonts->Fonts[0]->FontSize;
  io.FontGlobalScale = k_font_px * s / baked;
  if (s != scale_) {
    ImGuiStyle& style = ImGui::GetStyle();
    // Copying the base style also undoes the rounding and the background set below, so those have
    // to follow it.
    style = *base_style_;
    style.ScaleAllSizes(s);
    style.WindowRounding = 0;
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    scale_ = s;
  }
}

void InspectorPanel::draw(engine::Engine& engine, int w, int h, const WindowTimes& last_frame) {
  if (!open_) return;
  // A different engine is noticed here, which resets the model and the filters before anything is
  // drawn from them.
  if (model_.engine() != &engine) attach(engine);
  // The frame being drawn is not over yet, so the window's times are those of the one before.
  model_.frame_times().add(engine, last_frame);
  if (w != last_frame_w_ || h != last_frame_h_) place_ = true;
  last_frame_w_ = w;
  last_frame_h_ = h;
  // 30 % of the width, at least 360 pixels but at most half, so the two windows do not overlap
  // where they are placed: 1920 gives 576, 1000 gives 360 and 600 gives 300.
  const float pw = std::min(float(w) * 0.5f, std::max(float(w) * 0.3f, 360.0f));
  draw_scene_panel(engine, 0, pw, float(h));
  draw_run_panel(engine, float(w) - pw, pw, float(h));
  // Cleared only after both windows have used it; from then on they can be moved and resized by
  // hand.
  place_ = false;
  const ImGuiIO& io = ImGui::GetIO();
  wants_mouse_ = io.WantCaptureMouse;
  wants_text_ = io.WantTextInput;
}

void InspectorPanel::draw_scene_panel(engine::Engine& engine, float x, float w, float h) {
  // Always forces the position and size, while Appearing sets them only when the window comes into
  // view.
  const ImGuiCond cond = place_ ? ImGuiCond_Always : ImGuiCond_Appearing;
  ImGui::SetNextWindowPos({x, 0}, cond);
  ImGui::SetNextWindowSize({w, h}, cond);
  if (ImGui::Begin("Scene (F1 closes)", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
    bool p = paused_;
    if (ImGui::Checkbox("Pause", &p)) paused_ = p;
    ImGui::SameLine();
    // Tested after the checkbox, so Step becomes usable in the same frame as the pause.
    ImGui::BeginDisabled(!paused_);
    if (ImGui::Button("Step")) step_requested_ = true;
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::Text("%s   frame %llu   %.2f s", engine.scene_name().c_str(),
                static_cast<unsigned long long>(engine.time().frame), engine.time().clock);
    if (filter_box("##tree filter", "filter objects by name", tree_filter_)) model_.set_tree_filter(tree_filter_.data());
    // The tree takes 40 % of the height and the selection what is left. Drawing the tree first
    // lets a click show its object in the same frame.
    ImGui::BeginChild("tree", {0, h * 0.4f}, true);
    draw_tree();
    ImGui::EndChild();
    ImGui::BeginChild("selected", {0, 0}, false);
    draw_selected(engine);
    ImGui::EndChild();
  }
  // ImGui wants End() whatever Begin() returned, so it stands outside the if.
  ImGui::End();
}

void InspectorPanel::draw_tree() {
  std::vector<TreeRow>& rows = model_.refresh_tree();
  // Read once before the rows, so a click moves the highlight in the next frame.
  const engine::SceneObject* selected = model_.selected();
  const float indent = ImGui::GetFontSize();
  // Only rows in view are drawn; the others keep the empty rectangles they got when refresh_tree()
  // made them.
  ImGuiListClipper clip;
  clip.Begin(int(rows.size()));
  while (clip.Step())
    for (int i = clip.DisplayStart; i < clip.DisplayEnd; ++i) {
      TreeRow& r = rows[std::size_t(i)];
      engine::SceneObject* o = r.object.get();
      if (!o) {
        ImGui::TextDisabled("(gone)");
        continue;
      }
      // The widget labels repeat from row to row and object names can too, so the object's address
      // keeps the ImGui ids apart.
      ImGui::PushID(o);
      ImGui::SetCursorPosX(ImGui::GetCursorPosX() + indent * float(r.depth));
      if (r.has_children) {
        // A click changes only the set of expanded objects; the rows being walked stay as they are
        // until the next refresh_tree().
        if (ImGui::ArrowButton("##open", r.expanded ? ImGuiDir_Down : ImGuiDir_Right))
          model_.set_expanded(*o, !r.expanded);
      } else {
        // As wide as the arrow button, so that names at the same depth line up with or without
        // children.
        ImGui::Dummy({ImGui::GetFrameHeight(), ImGui::GetFrameHeight()});
      }
      ImGui::SameLine();
      bool active = o->active_self();
      if (ImGui::Checkbox("##active", &active)) model_.set_active(*o, active);
      r.toggle = item_rect();
      if (ImGui::IsItemHovered()) ImGui::SetTooltip("active");
      ImGui::SameLine();
      // An inactive ancestor is enough to dim the name, so a ticked box can stand beside a grey
      // one. The variable makes the push and the pop agree.
      const bool dim = !o->active_in_hierarchy();
      if (dim) ImGui::PushStyleColor(ImGuiCol_Text, k_dim);
      if (ImGui::Selectable(o->name().c_str(), o == selected)) model_.select(o);
      r.label = item_rect();
      if (dim) ImGui::PopStyleColor();
      if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s\ntag %s, layer %d, %zu components", o->path().c_str(), o->tag().c_str(), o->layer(),
                          o->components().size());
      ImGui::PopID();
    }
}

void InspectorPanel::draw_selected(engine::Engine& engine) {
  engine::SceneObject* o = model_.selected();
  if (!o) {
    ImGui::TextDisabled("Click an object in the tree to see its components.");
    return;
  }
  ImGui::TextUnformatted(o->path().c_str());
  // Stays in view until the next write or selection clears it in the model.
  if (!model_.last_error().empty()) {
    ImGui::PushStyleColor(ImGuiCol_Text, k_error);
    ImGui::TextWrapped("%s", model_.last_error().c_str());
    ImGui::PopStyleColor();
  }
  const float label_w = ImGui::GetContentRegionAvail().x * 0.4f;
  ImGui::PushID("object");
  begin_value_table("object", label_w);
  for (ValueRow& r : model_.refresh_object()) {
    table_row(r);
  }
  ImGui::EndTable();
  ImGui::PopID();

  for (ComponentRows& c : model_.refresh_components()) {
    engine::Component* comp = c.component.get();
    if (!comp) continue;
    // Two components of one class share title and field names; the address gives them separate
    // ids, so each folds on its own.
    ImGui::PushID(comp);
    // Behaviours open, engine components (colliders, renderers, ...) folded.
    const bool behaviour = c.info && c.info->is_behaviour;
    const bool shown = ImGui::CollapsingHeader(c.title.c_str(), behaviour ? ImGuiTreeNodeFlags_DefaultOpen : 0);
    if (shown) {
      bool on = c.enabled;
      if (ImGui::Checkbox("enabled", &on)) model_.set_enabled(*comp, on);
      if (c.fields.empty()) ImGui::TextDisabled(c.info ? "no registered fields" : "not registered");
      else {
        begin_value_table("fields", label_w);
        for (ValueRow& r : c.fields) table_row(r);
        ImGui::EndTable();
      }
    }
    ImGui::PopID();
  }
}

void InspectorPanel::table_row(ValueRow& r) {
  ImGui::TableNextRow();
  ImGui::TableSetColumnIndex(0);
  if (r.state) ImGui::PushStyleColor(ImGuiCol_Text, k_state);
  ImGui::TextUnformatted(r.label.c_str());
  if (r.state) ImGui::PopStyleColor();
  // Only component fields have a FieldInfo, so object properties and records show no tooltip.
  if (ImGui::IsItemHovered() && r.field && engine_)
    ImGui::SetTooltip("%s%s%s", r.field->type.describe(&engine_->registry()).c_str(),
                      r.state ? ", state" : ", scene field", r.field->required ? ", required" : "");
  ImGui::TableSetColumnIndex(1);
  edit(r);
}

void InspectorPanel::edit(ValueRow& row) {
  // The editors below share the id "##v", so the label is what tells the rows of a table apart.
  ImGui::PushID(row.label.c_str());
  ImGui::SetNextItemWidth(-FLT_MIN);
  if (!row.editable) {
    if (row.readable) ImGui::TextWrapped("%s", row.text.c_str());
    else ImGui::TextDisabled("%s", row.text.c_str());
    row.widget = item_rect();
    ImGui::PopID();
    return;
  }
  bool changed = false;
  Value v;
  // Refers into row.value, which write() replaces, so it must not be used after a write.
  const Value& cur = row.value;
  switch (row.kind) {
    case FieldKind::Bool: {
      bool b = cur.as<bool>();
      // A tick is a complete edit, written and logged at once. changed stays false, or it would be
      // written again below.
      if (ImGui::Checkbox("##v", &b)) model_.write(row, Value(b));
      break;
    }
    case FieldKind::Int:
    case FieldKind::LayerMask: {
      // Casting a double outside int's range is undefined, so a value such as 3e9 is first clamped
      // to 2147483647.
      int i = int(std::clamp(cur.number(), double(INT_MIN), double(INT_MAX)));
      if ((changed = ImGui::DragInt("##v", &i, 0.2f))) v = Value(i);
      break;
    }
    case FieldKind::Float: {
      float f = float(cur.number());
      // A pixel of dragging changes the value by 1 %, or 2.5 at 250. The floor of 0.001 is what
      // lets a value of 0 move at all.
      const float speed = std::max(0.001f, std::fabs(f) * 0.01f);
      if ((changed = ImGui::DragFloat("##v", &f, speed, 0, 0, "%.4g"))) v = Value(f);
      break;
    }
    case FieldKind::String:
    case FieldKind::Key: {
      // Refilled from the row on every draw. The box being typed in works on ImGui's own copy, so
      // this does not undo the typing, and one buffer serves all rows.
      fill(text_, cur.as<std::string>());
      // Typed text is written when Enter is pressed.
      if (ImGui::InputText("##v", text_.data(), text_.size(), ImGuiInputTextFlags_EnterReturnsTrue))
        model_.write(row, Value(std::string(text_.data())));
      if (ImGui::IsItemHovered() && !ImGui::IsItemActive()) ImGui::SetTooltip("type, then Enter");
      break;
    }
    case FieldKind::Vec2: {
      // The value is read as a Vec3 whose z is ignored, but written as a Vec2.
      const engine::Vec3 x = cur.as<engine::Vec3>();
      float a[2] = {x.x, x.y};
      if ((changed = ImGui::DragFloat2("##v", a, 0.01f, 0, 0, "%.3f"))) v = Value(engine::Vec2{a[0], a[1]});
      break;
    }
    case FieldKind::Vec3: {
      const engine::Vec3 x = cur.as<engine::Vec3>();
      float a[3] = {x.x, x.y, x.z};
      if ((changed = ImGui::DragFloat3("##v", a, 0.01f, 0, 0, "%.3f"))) v = Value(engine::Vec3{a[0], a[1], a[2]});
      break;
    }
    case FieldKind::Color: {
      const engine::Color c = cur.as<engine::Color>();
      float a[4] = {c.r, c.g, c.b, c.a};
      if ((changed = ImGui::ColorEdit4("##v", a, ImGuiColorEditFlags_Float)))
        v = Value(engine::Color{a[0], a[1], a[2], a[3]});
      break;
    }
    case FieldKind::Quat: {
      // Rotations are edited as Euler degrees.
      const engine::Vec3 e = cur.as<engine::Quat>().to_euler();
      // What is left of a round trip through a quaternion (-0.00001) shows as 0.
      auto snap = [](float x) { return std::fabs(x) < 1e-3f ? 0.0f : x; };
      float a[3] = {snap(e.x), snap(e.y), snap(e.z)};
      // Sent as a Vec3 of angles and not as a quaternion; write_property() takes both.
      if ((changed = ImGui::DragFloat3("##v", a, 0.5f, 0, 0, "%.1f"))) v = Value(engine::Vec3{a[0], a[1], a[2]});
      break;
    }
    default: break;
  }
  // A drag writes every frame and is logged once, when it ends.
  if (changed) model_.write(row, v, /*quiet=*/true);
  // ImGui answers for the last item, so no other widget may come between the editor and this test.
  // Ticks and texts are left out because their own write() has logged them.
  if (ImGui::IsItemDeactivatedAfterEdit() && row.kind != FieldKind::Bool && row.kind != FieldKind::String &&
      row.kind != FieldKind::Key)
    model_.log_written(row);
  row.widget = item_rect();
  ImGui::PopID();
}

void InspectorPanel::draw_run_panel(engine::Engine& engine, float x, float w, float h) {
  const ImGuiCond cond = place_ ? ImGuiCond_Always : ImGuiCond_Appearing;
  ImGui::SetNextWindowPos({x, 0}, cond);
  ImGui::SetNextWindowSize({w, h}, cond);
  if (ImGui::Begin("Run", nullptr, ImGuiWindowFlags_NoSavedSettings)) {
    if (ImGui::CollapsingHeader("Frame time", ImGuiTreeNodeFlags_DefaultOpen)) draw_frame_times();
    // Starts folded, and while folded the records are not read.
    if (ImGui::CollapsingHeader("Records")) draw_records();
    // While folded the log is not scanned; update() catches up on the lines when it is opened.
    if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) draw_log(engine);
  }
  ImGui::End();
}

void InspectorPanel::draw_frame_times() {
  const FrameTimeView& ft = model_.frame_times();
  // Found by the name that FrameTimeView::add() gives the row, so the two texts have to stay the
  // same.
  const TimingRow* frame = ft.row("frame");
  char overlay[64];
  std::snprintf(overlay, sizeof overlay, "frame %.2f ms (mean %.2f)", frame ? frame->last_ms : 0.0,
                frame ? frame->mean_ms : 0.0);
  auto hist = ft.history();
  // The scale is fixed at 0 to 50 ms, so a 25 ms frame reaches half the height. history_start()
  // puts the oldest frame of the ring on the left.
  ImGui::PlotLines("##frames", hist.data(), int(hist.size()), int(ft.history_start()), overlay, 0.0f, 50.0f,
                   {-FLT_MIN, ImGui::GetFrameHeight() * 2.5f});
  // EndTable() may follow only a BeginTable() that returned true, hence the early return.
  if (!ImGui::BeginTable("times", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) return;
  ImGui::TableSetupColumn("phase", ImGuiTableColumnFlags_WidthStretch, 2.0f);
  ImGui::TableSetupColumn("last ms", ImGuiTableColumnFlags_WidthStretch, 1.0f);
  ImGui::TableSetupColumn("mean ms", ImGuiTableColumnFlags_WidthStretch, 1.0f);
  ImGui::TableHeadersRow();
  bool window_part = false;
  for (const TimingRow& r : ft.rows()) {
    ImGui::TableNextRow();
    if (r.window && !window_part) {
      // The window's own work starts here: a thin gap marks it off.
      window_part = true;
      // Only the first window row gets the header's background colour, laid over the striping.
      ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg1, ImGui::GetColorU32(ImGuiCol_TableHeaderBg));
    }
    // These two cover the time of other rows, so adding up the whole column would count it twice.
    const bool total = r.name == "engine step" || r.name == "frame";
    ImGui::TableSetColumnIndex(0);
    if (total) ImGui::TextColored(k_warning, "%s", r.name.c_str());
    else ImGui::TextUnformatted(r.name.c_str());
    ImGui::TableSetColumnIndex(1);
    ImGui::Text("%.3f", r.last_ms);
    ImGui::TableSetColumnIndex(2);
    ImGui::Text("%.3f", r.mean_ms);
  }
  ImGui::EndTable();
}

void InspectorPanel::draw_records() {
  if (filter_box("##record filter", "filter records (Class.Name)", record_filter_))
    model_.set_record_filter(record_filter_.data());
  std::vector<ValueRow>& rows = model_.refresh_records();
  if (rows.empty()) {
    ImGui::TextDisabled("no records");
    return;
  }
  // A fixed height of 12 lines keeps a long list from pushing the log out of the window.
  ImGui::BeginChild("records", {0, ImGui::GetTextLineHeightWithSpacing() * 12}, false);
  ImGui::PushID("records");
  begin_value_table("records", ImGui::GetContentRegionAvail().x * 0.55f);
  // Only the rows in view are drawn, although refresh_records() has read all that match.
  ImGuiListClipper clip;
  clip.Begin(int(rows.size()));
  while (clip.Step())
    for (int i = clip.DisplayStart; i < clip.DisplayEnd; ++i) {
      ValueRow& r = rows[std::size_t(i)];
      table_row(r);
    }
  ImGui::EndTable();
  ImGui::PopID();
  ImGui::EndChild();
}

void InspectorPanel::draw_log(engine::Engine& engine) {
  LogView& view = model_.log();
  ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.55f);
  if (ImGui::InputTextWithHint("##log filter", "filter the log", log_filter_.data(), log_filter_.size()))
    view.set_filter(log_filter_.data());
  ImGui::SameLine();
  bool problems = view.problems_only();
  if (ImGui::Checkbox("errors, warnings", &problems)) view.set_problems_only(problems);
  // Runs after both filter widgets and before last(), so a changed filter shows in this frame and
  // the indices fit the lines fetched next.
  view.update(engine.log());
  const auto& lines = engine.log().lines();
  const auto shown = view.last(k_log_lines);
  ImGui::TextDisabled("%zu of %zu lines match (the last %zu shown)", view.match_count(), lines.size(),
                      std::min(view.match_count(), k_log_lines));
  ImGui::BeginChild("log lines", {0, 0}, true, ImGuiWindowFlags_HorizontalScrollbar);
  ImGuiListClipper clip;
  clip.Begin(int(shown.size()));
  while (clip.Step())
    for (int i = clip.DisplayStart; i < clip.DisplayEnd; ++i) {
      const std::string& line = lines[shown[std::size_t(i)]];
      // The same prefixes that LogView::matches() tests, so the coloured lines are those the
      // checkbox keeps.
      const bool error = line.starts_with("error: "), warning = line.starts_with("warning: ");
      if (error || warning) ImGui::PushStyleColor(ImGuiCol_Text, error ? k_error : k_warning);
      // Printed without formatting, so a percent sign in a line appears as it is.
      ImGui::TextUnformatted(line.c_str(), line.c_str() + line.size());
      if (error || warning) ImGui::PopStyleColor();
    }
  // Stays at the newest line unless scrolled up to read older ones.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

}  // namespace app::desktop
