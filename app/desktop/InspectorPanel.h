#pragma once
// The live inspector, opened and closed with F1 in the window: two Dear
// ImGui panels over the game. "Scene" holds the object tree (active flags
// toggled in place), the selected object's own properties and its
// components' registered fields and state, edited in place where their
// kind allows. "Run" holds the frame time by phase, the class-wide records
// and the log with a filter. The game keeps running while it is open
// (Pause holds it; Step runs one frame), the cursor is free, and mouse
// presses on the panels, and keys while a text box is being typed in, do
// not reach the game. What is shown comes from InspectorModel.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>

#include "app/desktop/InspectorModel.h"

struct ImGuiStyle;

namespace engine {
class Engine;
}

namespace app::desktop {

class InspectorPanel {
 public:
  InspectorPanel();
  ~InspectorPanel();
  InspectorPanel(const InspectorPanel&) = delete;
  InspectorPanel& operator=(const InspectorPanel&) = delete;

  // A new run: what was selected and filtered goes.
  void attach(engine::Engine& engine);
  void attach_if_new(engine::Engine& engine) {
    if (model_.engine() != &engine) attach(engine);
  }
  bool open() const { return open_; }
  // Opening switches the engine's per-system timing on; closing, off.
  void set_open(bool on);

  // Pause holds the game (the window still draws); Step lets one frame through.
  bool paused() const { return paused_; }
  void set_paused(bool on) { paused_ = on; }
  void request_step() { step_requested_ = true; }
  // Once per frame loop: whether the game steps this time.
  bool take_step();
  // Where the mouse is (frame pixels), as when the panel opens.
  void set_mouse(float fx, float fy) { mouse_x_ = fx; mouse_y_ = fy; }

  // An event while the panel is open, with the mouse at (fx, fy) in frame
  // pixels when it is a mouse event. True when the panel took it and the
  // game must not see it: a press or wheel over a panel, keys while a text
  // box is typed in. Releases always reach the game too.
  bool handle(const SDL_Event& ev, float fx, float fy);
  // Between the platform backend's NewFrame and ImGui::NewFrame: the panel's
  // own mouse state into ImGui (none while closed or while the cursor is
  // captured), the font and style at the frame's scale.
  void before_frame(int frame_h, bool cursor_free);
  // Draws the panels into the current ImGui frame.
  void draw(engine::Engine& engine, int w, int h, const WindowTimes& last_frame);

  InspectorModel& model() { return model_; }

 private:
  void draw_scene_panel(engine::Engine& engine, float x, float w, float h);
  void draw_run_panel(engine::Engine& engine, float x, float w, float h);
  void draw_tree();
  void draw_selected(engine::Engine& engine);
  void draw_frame_times();
  void draw_records();
  void draw_log(engine::Engine& engine);
  // A row of a name-and-value table: the name (state in blue, its type on
  // hover), then the editor.
  void table_row(ValueRow& row);
  // A row's editor (or its text, when it cannot be edited).
  void edit(ValueRow& row);

  InspectorModel model_;
  engine::Engine* engine_ = nullptr;
  bool open_ = false;
  bool paused_ = false;
  bool step_requested_ = false;
  // The mouse as the panel saw it in the window's events (frame pixels).
  float mouse_x_ = -1, mouse_y_ = -1;
  std::array<bool, 3> held_{}, pressed_{};
  float wheel_ = 0;
  // ImGui's wishes of the last frame, which decide who gets the next events.
  bool wants_mouse_ = false, wants_text_ = false;
  float scale_ = 0;  // the style's current scale
  std::unique_ptr<ImGuiStyle> base_style_;  // the style before scaling
  int last_frame_h_ = 0, last_frame_w_ = 0;
  bool place_ = true;  // put the panels at their places on the next draw
  std::array<char, 128> tree_filter_{}, record_filter_{}, log_filter_{};
  std::array<char, 512> text_{};
};

}  // namespace app::desktop
