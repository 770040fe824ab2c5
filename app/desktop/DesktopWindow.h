#pragma once
// The window of the desktop front end: an SDL2 window with an OpenGL 3.3
// core context, the greybox renderer, the UI painter (Dear ImGui), the ad
// overlay, keyboard, mouse and game controllers on the touch-input layer, and the sound output.
//
// Each frame is drawn into an off-screen picture, then shown in the window
// (scaled to fit when the window is not that size, as when watching a
// script). The game's screen (the engine's device screen) is the picture
// less the strips that shown banners take (ScreenLayout): in play the
// picture follows the window's size. Screenshots read the picture.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/desktop/AdOverlay.h"
#include "app/desktop/Fonts.h"
#include "app/desktop/InputMapper.h"
#include "app/desktop/InspectorPanel.h"
#include "app/desktop/NotificationToast.h"
#include "app/desktop/PngFile.h"
#include "app/desktop/ScreenLayout.h"

namespace engine {
class Engine;
}

namespace app::desktop {

class GreyboxRenderer;
class PassTimer;
class PostPasses;
class UiPainter;

// What decides the game's screen.
enum class GameScreen {
  FollowsWindow,  // play: the window's size, less the banners' strips
  FixedPicture,   // a screenshot of a scene: the device screen at attach is the picture, less the strips
  ScriptOwned,    // a session script's screen, kept as it is; the strips go outside it
};

struct WindowOptions {
  std::string title = "nightshift";
  int width = 1280, height = 720;
  bool visible = true;
  bool vsync = true;
  bool resizable = true;
  std::filesystem::path content_dir;  // fonts take the content's CJK characters
};

class DesktopWindow {
 public:
  // Opens the window; throws std::runtime_error with SDL's reason on failure.
  explicit DesktopWindow(const WindowOptions& options);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Joins a run: its device screen is set as `screen` says, and its audio
  // goes to the speakers (when `sound`; due notifications are then also
  // handed to the desktop's notification service).
  void attach(engine::Engine& engine, GameScreen screen, bool sound);

  // Handles the window's events: input into the engine when `take_input`,
  // F1 the inspector, F11 fullscreen, F12 screenshot, Tab capture, resizes.
  // False once the window was closed.
  bool pump(engine::Engine& engine, bool take_input);
  // Draws the engine's current frame and shows it.
  void present(engine::Engine& engine);
  // Draws the current frame off-screen only (no swap, no read-back).
  void draw_offscreen(engine::Engine& engine);
  // Draws the current frame off-screen and returns its pixels (no swap).
  Pixels capture(engine::Engine& engine);

  InputMapper& input_mapper() { return mapper_; }
  // The live inspector (F1).
  InspectorPanel& inspector() { return inspector_; }
  // Opens or closes the inspector; the cursor is freed while it is open.
  void set_inspector_open(engine::Engine& engine, bool on);
  // Once per frame of the loop: false while the inspector holds the game paused.
  bool should_step() { return inspector_.take_step(); }
  SDL_Window* sdl_window() { return window_; }
  // The picture and where the game's screen lies in it, as of the last pump.
  const ScreenLayout& layout() const { return layout_; }
  // Where F12 writes (default: the current folder, nightshift-N.png).
  void set_screenshot_folder(std::filesystem::path dir) { shot_dir_ = std::move(dir); }
  const std::string& last_message() const { return message_; }
  // A line at the bottom of the window for a while (also printed).
  void notify(std::string text, double seconds = 3.0) { show_message(std::move(text), seconds); }
  // What the player did to an ad since the last call, as the session-script
  // step that does it ("ad: close"), or empty: the recorder notes it.
  std::string take_frame_step() { return std::exchange(frame_step_, {}); }
  // The mean time of each drawing pass (with NIGHTSHIFT_GPU_TIMES=1, or
  // once the pass timer is started).
  void print_pass_times() const;
  PassTimer& pass_timer() { return *timer_; }
  // Every post-processing pass on, whatever the scene's set-up says (the
  // window bench's heaviest picture).
  void set_all_effects(bool on) { all_effects_ = on; }

 private:
  void ensure_target(int w, int h);
  // Draws the frame into the off-screen target, or (`to_window`, when the
  // window's drawable is the frame's size) straight into the window's back
  // buffer, which saves copying it there. Returns whether it went to the window.
  bool render(engine::Engine& engine, bool to_window = false);
  void save_screenshot(engine::Engine& engine);
  void choose_capture(engine::Engine& engine);
  // True while a menu control (a button, slider, toggle or dropdown other
  // than the on-screen joystick and buttons) is active on screen.
  static bool menu_open(engine::Engine& engine);
  // A mouse button going down on an ad (or on anything while a full-screen
  // ad covers the game): the ad takes it. True when it was taken; the
  // game's input then never holds the button, so its release finds nothing
  // to let go of there and reaches nothing either.
  bool press_ads(engine::Engine& engine, const SDL_MouseButtonEvent& b);
  // A key or a controller button going down while a full-screen ad covers
  // the game: Esc (the phone's back button, the pad's Start and Back)
  // closes the ad; the ad takes every such press. True when it was taken.
  bool press_on_cover(engine::Engine& engine, bool back);
  // Whether a full-screen ad covers the game now.
  bool ad_covering(engine::Engine& engine) const;
  // Sets the layout (and the game's screen from it) for this frame.
  void update_layout(engine::Engine& engine);
  // A window position (points) in the picture's pixels; false outside it.
  bool to_frame(engine::Engine& engine, int wx, int wy, float& fx, float& fy) const;
  // A line at the bottom of the window for a while (also printed, when `print`).
  void show_message(std::string text, double seconds = 3.0, bool print = true);

  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  bool owns_sdl_ = false;
  bool owns_pads_ = false;
  std::unique_ptr<PassTimer> timer_;
  std::unique_ptr<GreyboxRenderer> renderer_;
  std::unique_ptr<PostPasses> post_;
  std::unique_ptr<UiPainter> painter_;
  UiFont font_;
  AdOverlay ads_;
  NotificationToast toast_;
  InputMapper mapper_;
  InspectorPanel inspector_;
  bool all_effects_ = false;
  bool covered_ = false;     // a full-screen ad covered the game at the last pump
  bool take_input_ = false;  // the last pump fed the game (play)
  WindowTimes times_;        // the window's share of the last frame
  std::chrono::steady_clock::time_point frame_mark_{};
  unsigned fbo_ = 0, color_rb_ = 0, depth_rb_ = 0;
  int target_w_ = 0, target_h_ = 0;
  bool window_depth_ok_ = true;  // the world's depth can be copied into the window's depth buffer
  GameScreen screen_ = GameScreen::FollowsWindow;
  int fixed_w_ = 1920, fixed_h_ = 1080;  // the picture of a FixedPicture screen
  ScreenLayout layout_;
  bool fullscreen_ = false;
  bool shot_requested_ = false;
  int shot_counter_ = 0;
  std::filesystem::path shot_dir_ = ".";
  std::uint64_t seen_scene_loads_ = ~0ull;
  int menu_was_open_ = -1;  // -1: not looked yet
  bool tab_hint_shown_ = false;
  std::string message_;
  std::string frame_step_;
  double message_until_ = 0;
};

}  // namespace app::desktop
