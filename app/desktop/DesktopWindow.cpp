/*
 * Puts a running engine on screen through one SDL window, an OpenGL 3.3 core context and Dear
 * ImGui, and feeds that window's events back to the game. attach ties an engine to the window and
 * picks how its screen is sized. After that a frame starts in pump, which passes events through
 * the inspector and the ads before the game's input mapper and then settles layout_. render draws
 * from that layout: the 3D scene, the post-processing, the game's UI, then the overlays. present
 * shows the result in the window, while capture reads it back from the off-screen frame.
 */
#include "app/desktop/DesktopWindow.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/desktop/AdAccess.h"
#include "app/desktop/Gl.h"
#include "app/desktop/GreyboxRenderer.h"
#include "app/desktop/PassTimer.h"
#include "app/desktop/PostPasses.h"
#include "app/desktop/SanitizerSupport.h"
#include "app/desktop/SdlAudioOutput.h"
#include "app/desktop/UiPainter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace app::desktop {

namespace {
// Upper bound in pixels for a side of the screen; attach and update_layout clamp to it before the
// size goes into the layout.
constexpr int k_max_target = 8192;

using Clock = std::chrono::steady_clock;
double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Where a target of tw x th sits inside a window of ww x wh, kept in proportion.
void fit(int tw, int th, int ww, int wh, int& x0, int& y0, int& x1, int& y1) {
  // The smaller of the two ratios is the one at which both sides fit, and the space left over is
  // split evenly as bars. A 1920x1080 target in a 960x1080 window gives s = 0.5, so 960x540 placed
  // from y0 = 270 to y1 = 810.
  float s = std::min(float(ww) / float(tw), float(wh) / float(th));
  int w = int(float(tw) * s), h = int(float(th) * s);
  x0 = (ww - w) / 2;
  y0 = (wh - h) / 2;
  x1 = x0 + w;
  y1 = y0 + h;
}
}  // namespace

DesktopWindow::DesktopWindow(const WindowOptions& o) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    // Remembered so that the destructor shuts down only what this window started; a caller that
    // had SDL video running keeps it.
    owns_sdl_ = true;
  }
  // Game controllers are a bonus: without them (no joystick support on this
  // machine) the keyboard and mouse still play.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) owns_pads_ = true;
    else std::fprintf(stderr, "nightshift: no game controllers: %s\n", SDL_GetError());
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both. The 24-bit depth and 8-bit stencil request the same format as the off-screen
  // frame's, which the depth copy in render depends on.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (o.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    // The text is copied before the clean-up, since another SDL call may replace it. The window is
    // destroyed by hand because the destructor does not run for an object whose constructor
    // throws.
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot make an OpenGL 3.3 core context: " + why);
  }
  SDL_GL_MakeCurrent(window_, gl_);
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from reading or writing its settings and log files in the working
  // directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The ImGui backend leaves the cursor's look alone, because mapper_ decides when the mouse is
  // captured.
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  keep_system_libraries_loaded();
  // Loaded ahead of painter_, which is handed the font when it is made, and after the ImGui
  // context exists.
  font_ = load_ui_font(o.content_dir);
  renderer_ = std::make_unique<GreyboxRenderer>();
  post_ = std::make_unique<PostPasses>();
  painter_ = std::make_unique<UiPainter>(font_);
  timer_ = std::make_unique<PassTimer>();
  // post_ gets a bare pointer, so timer_ has to live at least as long as post_ does; the
  // destructor resets them in that order.
  post_->set_timer(timer_.get());
  // Unset, empty or exactly "0" leaves the timer unstarted; another value, such as "1", starts it.
  const char* times = std::getenv("NIGHTSHIFT_GPU_TIMES");
  if (times && *times && std::string(times) != "0") timer_->start();
}

// Tears down in dependency order: OpenGL objects go while the context still exists, the ImGui
// backends before the ImGui context, and the window after its OpenGL context. Moving
// SDL_GL_DeleteContext up would leave the resets above it without a context to free their objects
// in.
DesktopWindow::~DesktopWindow() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_rb_) glDeleteRenderbuffers(1, &color_rb_);
  if (depth_rb_) glDeleteRenderbuffers(1, &depth_rb_);
  painter_.reset();
  post_.reset();
  renderer_.reset();
  timer_.reset();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_GL_DeleteContext(gl_);
  SDL_DestroyWindow(window_);
  // Controllers are closed while their subsystem is still running; the quit calls follow.
  mapper_.close_gamepads();
  if (owns_pads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (owns_sdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::attach(engine::Engine& engine, GameScreen screen, bool sound) {
  screen_ = screen;
  // Read before update_layout, which for FixedPicture writes the game's share of the picture back
  // into the device. Read afterwards, the fixed size would already have the ad strips taken out of
  // it.
  fixed_w_ = std::clamp(engine.device().screen_width, 1, k_max_target);
  fixed_h_ = std::clamp(engine.device().screen_height, 1, k_max_target);
  update_layout(engine);
  if (sound)
    if (auto* audio = engine.system<engine::AudioSystem>())
      if (auto out = SdlAudioOutput::open()) audio->set_output(std::move(out));
  toast_.attach(engine, sound);
  inspector_.attach(engine);
  // A count no real scene load reaches, so the next pump that takes input sees a new scene and
  // chooses the capture afresh.
  seen_scene_loads_ = ~0ull;
}

void DesktopWindow::set_inspector_open(engine::Engine& engine, bool on) {
  if (on == inspector_.open()) return;
  inspector_.attach_if_new(engine);
  inspector_.set_open(on);
  if (on) {
    // The cursor is free for the panel; the game keeps what it holds.
    mapper_.set_captured(window_, false);
    // The inspector otherwise learns the pointer's place from mouse events, so it is told once
    // now, in case the mouse does not move after opening. The position stays unset when the window
    // has no area to map from.
    int mx = 0, my = 0;
    float fx = -1, fy = -1;
    SDL_GetMouseState(&mx, &my);
    if (to_frame(engine, mx, my, fx, fy)) inspector_.set_mouse(fx, fy);
  } else if (take_input_) {
    // Closing hands the cursor back by the usual rule, but just when the last pump took input; a
    // run driven by a script leaves the mouse alone.
    choose_capture(engine);
  }
}

bool DesktopWindow::menu_open(engine::Engine& engine) {
  if (auto* ui = engine.system<engine::UISystem>())
    for (engine::UIElement* e : ui->elements().items()) {
      // An active, enabled selectable control counts as a menu, with two exceptions: joysticks and
      // screen buttons are part of playing, and counting them would keep the mouse free throughout
      // such a scene.
      auto* s = dynamic_cast<engine::Selectable*>(e);
      if (!s || !s->active_and_enabled()) continue;
      if (dynamic_cast<engine::Joystick*>(s) || dynamic_cast<engine::ScreenButton*>(s)) continue;
      return true;
    }
  return false;
}

void DesktopWindow::choose_capture(engine::Engine& engine) {
  // A scene seen through a camera with no menu controls is played with the
  // mouse captured; a menu (the main menu, the counter's order list, the
  // pause panel) frees the cursor while it is open and captures it again
  // when it closes. Tab switches either way in between.
  bool menu = menu_open(engine);
  // This and covered_ record what the choice was based on. pump compares them with the present
  // state and chooses again just on a change, which is why a Tab press in between is not undone on
  // the next frame.
  menu_was_open_ = menu ? 1 : 0;
  // A full-screen ad is closed with the pointer, as a finger would.
  covered_ = ad_covering(engine);
  auto* physics = engine.system<engine::PhysicsWorld>();
  bool camera = physics && physics->view_camera();
  // While the inspector is open the cursor stays free for it.
  mapper_.set_captured(window_, camera && !menu && !covered_ && !inspector_.open());
}

// Turns a window position into frame pixels. It measures with SDL_GetWindowSize, since mouse
// events come in window units, which differ from drawable pixels on a high-DPI screen. With a
// 1920x1080 frame in a 960x540 window, (480, 270) becomes (960, 540). A point on a black bar gives
// a result outside the frame, such as a negative y. When the fitted area is empty it returns false
// and leaves fx and fy untouched.
bool DesktopWindow::to_frame(engine::Engine& engine, int wx, int wy, float& fx, float& fy) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  (void)engine;
  const int tw = layout_.width, th = layout_.height;
  int x0, y0, x1, y1;
  fit(tw, th, ww, wh, x0, y0, x1, y1);
  if (x1 <= x0 || y1 <= y0) return false;
  fx = float(wx - x0) / float(x1 - x0) * float(tw);
  fy = float(wy - y0) / float(y1 - y0) * float(th);
  return true;
}

bool DesktopWindow::ad_covering(engine::Engine& engine) const {
  platform::AdSimulator* ads = ad_simulator_of(engine);
  return ads && AdOverlay::covering(*ads);
}

// True means the press is used up and the game must not see it.
bool DesktopWindow::press_ads(engine::Engine& engine, const SDL_MouseButtonEvent& b) {
  platform::AdSimulator* ads = ad_simulator_of(engine);
  if (!ads) return false;
  const bool covering = AdOverlay::covering(*ads);
  // Nothing behind a full-screen ad can be reached, whatever the button.
  if (b.button != SDL_BUTTON_LEFT) return covering;
  float tx = 0, ty = 0;
  if (!to_frame(engine, b.x, b.y, tx, ty)) return covering;
  // A captured mouse has no visible cursor to aim at a banner, so the press belongs to the game. A
  // full-screen ad still takes it.
  if (mapper_.captured() && !covering) return false;
  std::string action;
  if (!ads_.press(*ads, tx, ty, layout_.width, layout_.height, &action)) return false;
  // Kept as a script step for play to collect after pump and note in the recording, so that a
  // replay repeats what the ad did at the same frame.
  frame_step_ = ad_action_step(engine, action);
  return true;
}

// Swallows a key or controller button while a full-screen ad is up, and closes the ad when `back`
// is set. Closing leaves a frame step for the recording, as a press on the ad does.
bool DesktopWindow::press_on_cover(engine::Engine& engine, bool back) {
  platform::AdSimulator* ads = ad_simulator_of(engine);
  if (!ads || !AdOverlay::covering(*ads)) return false;
  if (back) {
    ads->close_shown();
    frame_step_ = ad_action_step(engine, "close");
  }
  return true;
}

bool DesktopWindow::pump(engine::Engine& engine, bool take_input) {
  bool open = true;
  take_input_ = take_input;
  // One branch is enough, because choose_capture refreshes the menu and ad state together. The
  // scene count is stored here since choose_capture does not touch it.
  if (take_input && engine.scene_loads() != seen_scene_loads_) {
    seen_scene_loads_ = engine.scene_loads();
    choose_capture(engine);
  } else if (take_input && (menu_open(engine) ? 1 : 0) != menu_was_open_) {
    choose_capture(engine);  // a menu opened or closed
  } else if (take_input && ad_covering(engine) != covered_) {
    choose_capture(engine);  // a full-screen ad came up or went away
  }
  toast_.reap();
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    // Tested ahead of the inspector, so F1 closes it even while one of its text boxes has the
    // keyboard. Repeats from a held key are swallowed without toggling.
    if (ev.type == SDL_KEYDOWN && ev.key.keysym.scancode == SDL_SCANCODE_F1) {
      if (!ev.key.repeat) set_inspector_open(engine, !inspector_.open());
      continue;
    }
    // While the inspector is open it sees the input first: presses on its
    // panels and typing into its boxes stop there.
    if (inspector_.open() && ev.type != SDL_QUIT && ev.type != SDL_WINDOWEVENT) {
      // Events without a position, such as keys, keep (-1, -1), a point outside the frame.
      float fx = -1, fy = -1;
      if (ev.type == SDL_MOUSEMOTION) to_frame(engine, ev.motion.x, ev.motion.y, fx, fy);
      else if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP)
        to_frame(engine, ev.button.x, ev.button.y, fx, fy);
      if (inspector_.handle(ev, fx, fy)) continue;
    }
    // Within this switch `continue` goes on to the next event and hides this one from the game,
    // while `break` leads to the mapper below. After a close request the rest of the queue is
    // still read, and the result is returned at the end.
    switch (ev.type) {
      case SDL_QUIT: open = false; continue;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && take_input) {
          // Once focus is gone the key releases go to another window, so held keys are let go
          // here; otherwise the game would keep acting on them.
          mapper_.release_all(engine.input());
          mapper_.set_captured(window_, false);
        }
        continue;
      case SDL_KEYDOWN:
        if (ev.key.keysym.scancode == SDL_SCANCODE_F11 && !ev.key.repeat) {
          fullscreen_ = !fullscreen_;
          SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
          continue;
        }
        if (ev.key.keysym.scancode == SDL_SCANCODE_F12 && !ev.key.repeat) {
          // Just a request: present takes the picture, at a point where drawing a whole frame is
          // in order.
          shot_requested_ = true;
          continue;
        }
        if (ev.key.keysym.scancode == SDL_SCANCODE_TAB && !ev.key.repeat && take_input) {
          // Unlike F11 and F12, Tab goes on to the mapper as well.
          mapper_.set_captured(window_, !mapper_.captured());
          break;
        }
        // Key presses are held back under an ad, but releases are not, so a key held when the ad
        // appeared can still come up. Excluding repeats means an Escape held from before does not
        // close the ad at once.
        if (take_input && press_on_cover(engine, !ev.key.repeat && InputMapper::key_of(ev.key.keysym.scancode) ==
                                                                        engine::Key::Escape))
          continue;
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (take_input &&
            press_on_cover(engine, GamepadMapper::key_of(SDL_GameControllerButton(ev.cbutton.button)) == engine::Key::Escape))
          continue;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (take_input && press_ads(engine, ev.button)) continue;
        break;
      default: break;
    }
    if (take_input) {
      std::string pad;
      mapper_.handle(ev, engine.input(), &pad);
      if (!pad.empty()) show_message("Game controller connected: " + pad);
    }
  }
  // After the events, so a resize counts in this very frame, and before update_pointer, which
  // works from the layout.
  update_layout(engine);
  if (take_input && mapper_.captured() && !tab_hint_shown_) {
    // The first capture of the run says how to get the cursor back.
    tab_hint_shown_ = true;
    show_message("Tab frees the cursor", 6, false);
  }
  if (take_input) {
    mapper_.tick(double(SDL_GetTicks64()) / 1000.0, engine.input());
    mapper_.update_pointer(window_, engine.input(), layout_);
  }
  return open;
}

// With `around`, the window or fixed size is the whole picture and the game gets what the ad
// strips leave. With `holding`, the script's screen keeps its size and the picture is built about
// it, so the early return skips writing the size back to the device.
void DesktopWindow::update_layout(engine::Engine& engine) {
  const platform::AdSimulator* ads = ad_simulator_of(engine);
  switch (screen_) {
    case GameScreen::FollowsWindow: {
      int w = 0, h = 0;
      SDL_GL_GetDrawableSize(window_, &w, &h);
      layout_ = ScreenLayout::around(ads, std::clamp(w, 1, k_max_target), std::clamp(h, 1, k_max_target));
      break;
    }
    case GameScreen::FixedPicture: layout_ = ScreenLayout::around(ads, fixed_w_, fixed_h_); break;
    case GameScreen::ScriptOwned:
      layout_ = ScreenLayout::holding(ads, std::clamp(engine.device().screen_width, 1, k_max_target),
                                      std::clamp(engine.device().screen_height, 1, k_max_target - 200));
      return;  // the script's screen stays as it is
  }
  engine.device().screen_width = layout_.game_width();
  engine.device().screen_height = layout_.game_height();
}

void DesktopWindow::show_message(std::string text, double seconds, bool print) {
  message_ = std::move(text);
  if (print) std::printf("%s\n", message_.c_str());
  // Measured on the SDL_GetTicks clock, which render compares against. A new message replaces the
  // old one together with its deadline.
  message_until_ = double(SDL_GetTicks()) / 1000.0 + seconds;
}

void DesktopWindow::print_pass_times() const { timer_->print_means(); }

void DesktopWindow::draw_offscreen(engine::Engine& engine) {
  render(engine);
  timer_->end_frame();
  // Waits until the GPU is done, so a caller timing this call measures the drawing itself and not
  // just the handing over of commands.
  glFinish();
}

// Makes the off-screen frame, or resizes it by giving the same renderbuffers new storage.
// Renderbuffers suffice because the picture is copied or read from here, not sampled as a texture.
void DesktopWindow::ensure_target(int w, int h) {
  if (fbo_ && w == target_w_ && h == target_h_) return;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_rb_);
    glGenRenderbuffers(1, &depth_rb_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, color_rb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_rb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_rb_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_rb_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the off-screen frame cannot be made");
  // Stored after the completeness check, so a failed resize is not remembered as the current size.
  target_w_ = w;
  target_h_ = h;
}

// Draws one whole frame and returns whether it ended up in the window itself; on false it is in
// fbo_ and present still has to copy it.
bool DesktopWindow::render(engine::Engine& engine, bool to_window) {
  if (screen_ == GameScreen::ScriptOwned) update_layout(engine);  // a script may have resized its screen
  const int w = layout_.width, h = layout_.height;
  ensure_target(w, h);
  if (to_window) {
    int ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &ww, &wh);
    // Drawing straight into the window saves a copy, but works just when the sizes match exactly,
    // as nothing scales the picture on that path.
    to_window = window_depth_ok_ && ww == w && wh == h;
  }
  const unsigned into = to_window ? 0 : fbo_;
  // The game's screen in the picture: below the top strip, above the bottom one.
  const int gw = std::clamp(engine.device().screen_width, 1, w);
  const int gh = std::clamp(engine.device().screen_height, 1, h);
  const float oy = float(layout_.top);
  glBindFramebuffer(GL_FRAMEBUFFER, into);
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The 3D view at the quality's resolution, through the post-processing
  // passes, into the game's screen; the UI is drawn over it at full resolution.
  PostSettings post = post_->read_settings(engine);
  if (all_effects_) post.ambient_occlusion = post.temporal_aa = post.motion_blur = true;
  // The 3D view's own size, at least one pixel a side: a game screen 1920 wide at a scale of 0.75
  // is drawn 1440 wide.
  const int sw = std::max(1, int(std::lround(float(gw) * post.quality.resolution_scale)));
  const int sh = std::max(1, int(std::lround(float(gh) * post.quality.resolution_scale)));
  auto mark = Clock::now();
  post_->begin(sw, sh);
  renderer_->draw(engine, sw, sh, post.quality.max_lights, post_->jitter(post));
  times_.scene = seconds_since(mark);
  mark = Clock::now();
  // OpenGL counts rows from the bottom, so the rectangle starts above the bottom strip, while the
  // ImGui drawing below counts from the top and starts at `oy`.
  const PixelRect game{0, layout_.bottom, gw, gh};
  post_->finish(post, {renderer_->projection(), renderer_->view(), renderer_->has_view(), engine.time().frame}, into,
                game);
  // The world's depth under the UI, so that 3D texts hide behind walls.
  if (to_window)  // errors left from before, so that the copy's own shows alone
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
  post_->copy_depth(into, game);
  if (to_window && glGetError() != GL_NO_ERROR) {
    // The window's depth buffer is of another format than the world's: from
    // now on the frame is drawn off-screen and copied into the window.
    window_depth_ok_ = false;
    // Goes one level deep at most, since the check above is skipped when to_window is false. The
    // frame is drawn again from the start, into fbo_.
    return render(engine, false);
  }
  // Bound again so that the UI lands in the same target whatever the depth copy left bound.
  glBindFramebuffer(GL_FRAMEBUFFER, into);
  times_.post = seconds_since(mark);
  mark = Clock::now();

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // The SDL backend has just filled in the window's size. It is replaced by the frame's before
  // ImGui::NewFrame reads it, since positions here are frame pixels at a scale of one.
  io.DisplaySize = ImVec2(float(w), float(h));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  inspector_.before_frame(h, !mapper_.captured());
  ImGui::NewFrame();
  // The background list lies under ImGui's windows and the foreground list over them, so the
  // inspector's panels cover the game's UI while ads, toasts and messages stay on top.
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  const WorldView world{renderer_->view_projection(), renderer_->eye()};
  painter_->set_show_keys(mapper_.captured() && take_input_);
  painter_->draw(engine, dl, {0, oy, float(gw), float(gh)}, renderer_->has_view() ? &world : nullptr);
  ImDrawList* top = ImGui::GetForegroundDrawList();
  if (mapper_.captured()) {
    float r = std::max(2.0f, float(gh) / 400.0f);
    top->AddCircleFilled({float(gw) * 0.5f, oy + float(gh) * 0.5f}, r, IM_COL32(255, 255, 255, 150));
  }
  if (platform::AdSimulator* ads = ad_simulator_of(engine)) ads_.draw(*ads, top, w, h, *painter_);
  toast_.draw(top, w, h, *painter_);
  if (!message_.empty() && double(SDL_GetTicks()) / 1000.0 < message_until_) {
    // Below the middle of the game's screen, clear of the controls at its
    // sides, on a backing that keeps it readable on anything.
    const float size = std::max(14.0f, float(gh) / 40.0f);
    // Capped at the width given to the text below, so the backing stays in step with it. That cell
    // starts at 10 and is gw - 20 wide, which puts its centre on the same gw / 2 as `cx`.
    const float tw =
        std::min(float(gw) - 20, painter_->text_width(message_.data(), message_.data() + message_.size(), size));
    const float cx = float(gw) * 0.5f, y = oy + float(gh) * 0.62f;
    top->AddRectFilled({cx - tw * 0.5f - size * 0.6f, y - size * 0.35f}, {cx + tw * 0.5f + size * 0.6f, y + size * 1.35f},
                       IM_COL32(10, 10, 14, 200), size * 0.3f);
    painter_->text_in_rect(top, message_.data(), message_.data() + message_.size(), size, {1, 1, 0.7f, 1}, 10, y,
                           float(gw) - 20, size, "center");
  }
  times_.ui = seconds_since(mark);
  mark = Clock::now();
  // The inspector is shown this frame's scene, post and ui times, but its own, submit, present and
  // frame times are still those last stored, as they are written further on.
  inspector_.draw(engine, w, h, times_);
  times_.inspector = seconds_since(mark);
  mark = Clock::now();
  ImGui::Render();
  glViewport(0, 0, w, h);
  {
    PassTimer::Scope timed(timer_.get(), PassTimer::Ui);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  }
  times_.submit = seconds_since(mark);
  return to_window;
}

Pixels DesktopWindow::capture(engine::Engine& engine) {
  render(engine);
  timer_->end_frame();
  Pixels p;
  p.width = target_w_;
  p.height = target_h_;
  p.rgba.resize(std::size_t(p.width) * std::size_t(p.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> raw(p.rgba.size());
  glReadPixels(0, 0, p.width, p.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  std::size_t row = std::size_t(p.width) * 4;
  // In a picture three rows high, output row 0 comes from raw row 2.
  for (int y = 0; y < p.height; ++y)  // OpenGL rows run bottom to top
    std::copy_n(raw.data() + std::size_t(p.height - 1 - y) * row, row, p.rgba.data() + std::size_t(y) * row);
  // Blending leaves varying alpha in the frame; without this the saved picture could come out
  // partly see-through.
  for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return p;
}

void DesktopWindow::save_screenshot(engine::Engine& engine) {
  Pixels p = capture(engine);
  std::filesystem::path file;
  std::error_code ec;
  // Skips names already taken, and the counter carries over to the next shot. With `ec` passed, a
  // failed check counts as a free name instead of throwing, and the write then reports the
  // trouble.
  do {
    file = shot_dir_ / ("nightshift-" + std::to_string(++shot_counter_) + ".png");
  } while (std::filesystem::exists(file, ec) && shot_counter_ < 100000);
  std::string err;
  show_message(write_png(file, p, &err) ? "Screenshot saved: " + file.string() : "Screenshot not saved: " + err);
}

void DesktopWindow::present(engine::Engine& engine) {
  // Taken before this frame is drawn, so the message about the saved file is not in the picture it
  // speaks of.
  if (shot_requested_) {
    shot_requested_ = false;
    save_screenshot(engine);
  }
  const bool in_window = render(engine, true);
  int ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(window_, &ww, &wh);
  int x0, y0, x1, y1;
  fit(target_w_, target_h_, ww, wh, x0, y0, x1, y1);
  {
    // Into the window: a copy of the off-screen frame, unless it was drawn
    // there, then the swap (which, on a software renderer, is where the
    // picture is handed to the window system).
    PassTimer::Scope timed(timer_.get(), PassTimer::Present);
    if (!in_window) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glViewport(0, 0, ww, wh);
      // Black bars where the picture does not fill the window.
      if (x0 > 0 || y0 > 0 || x1 < ww || y1 < wh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      }
      bool same = x1 - x0 == target_w_ && y1 - y0 == target_h_;
      // At equal size the pixels are copied exactly; linear filtering is kept for when the picture
      // is scaled.
      glBlitFramebuffer(0, 0, target_w_, target_h_, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const auto swap = Clock::now();
    SDL_GL_SwapWindow(window_);
    // The swap alone; with vsync on it can include the wait for the display.
    times_.present = seconds_since(swap);
  }
  timer_->end_frame();
  // Runs from the end of one present to the end of the next, so it also covers the event handling
  // and the engine's steps in between.
  times_.frame = seconds_since(frame_mark_);
  frame_mark_ = Clock::now();
}

}  // namespace app::desktop
