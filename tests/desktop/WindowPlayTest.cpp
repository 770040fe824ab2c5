// The games' levels in a real window (run under xvfb-run), driven by SDL
// events as a player's mouse and keys give them.
//
// What closes an overlay stays with it: in the first restaurant level, at a
// window size where the ad's close button lies over the level's own pause
// button and the player stands at the counter (where a release of the
// pointer starts the conversation), a click on the ✕ and an Esc on a shown
// ad close it and reach nothing beneath: no press, no release, no key, no
// pause, no line. A click on the same spot once the ad is gone does pause
// the game, so the spot is one the game would take.
//
// The look's speed in the window: a drag of known length with the cursor
// captured, the player's turn read back; at 100 % look speed the story
// game turns a full circle in about 4,000 pixels of mouse travel.
//
// While the cursor is captured the on-screen controls show their keys
// (Esc on the pause button, W A S D on the joystick), and the first capture
// of the run says that Tab frees the cursor.
//
// The banner keeps clear of the game: at three window sizes, with the top
// banner shown, no UI element of the level lies under it and the frame-rate
// label (at the game screen's (0, 0)) is seen below it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Project.h"
#include "app/desktop/AdAccess.h"
#include "app/desktop/AdOverlay.h"
#include "app/desktop/DesktopWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "platform/ads_sdk/AdSimulator.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"
#include "story/levels/PauseManager.h"
#include "story/player/FirstPersonController.h"
#include "tests/desktop/SdlEvents.h"

namespace fs = std::filesystem;
using app::desktop::AdOverlay;
using app::desktop::DesktopWindow;

namespace {

struct Rig {
  std::unique_ptr<app::Project> project;
  std::unique_ptr<DesktopWindow> win;
  std::unique_ptr<engine::Engine> engine;
  bool game_saw_input = false;  // any key, button or pointer press or release since the last reset

  Rig(const std::string& scene, int width, int height, const std::string& prefs = "") {
    fs::path data = fs::temp_directory_path() / ("nightshift-window-play-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    if (!prefs.empty()) std::ofstream(data / "prefs.json") << prefs;
    setenv("NIGHTSHIFT_DATA_FOLDER", data.c_str(), 1);
    project = std::make_unique<app::Project>(CONTENT_DIR);
    app::desktop::WindowOptions o;
    o.title = "overlay test";
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.resizable = false;
    win = std::make_unique<DesktopWindow>(o);
    engine = std::make_unique<engine::Engine>(project->registry(), &project->content());
    project->setup_engine(*engine, nullptr);
    app::desktop::close_ads_by_hand(*engine);
    win->attach(*engine, app::desktop::GameScreen::FollowsWindow, false);
    engine->load_scene_now(scene);
    // The first frames take the window's own events (focus, the cursor
    // warped) before the test's go in.
    for (int i = 0; i < 5; ++i) {
      frame();
      SDL_Delay(20);
    }
  }
  ~Rig() {
    engine.reset();
    win.reset();
  }

  void frame() {
    win->pump(*engine, true);
    engine->step(1.0f / 60.0f);
    const engine::Input& in = engine->input();
    game_saw_input = game_saw_input || in.any_key() || in.any_key_pressed() ||
                     in.key_released(engine::Key::Mouse0) || in.key_released(engine::Key::Escape);
    win->draw_offscreen(*engine);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  platform::AdSimulator& ads() { return *app::desktop::ad_simulator_of(*engine); }
  PauseManager& pause() { return *engine->find("PauseManager")->get<PauseManager>(); }

  void init_ads() {
    auto& sdk = ads();
    if (sdk.is_initialized()) return;
    sdk.set_sdk_key("key");
    sdk.initialize();
    frames(45);
  }
  void show_interstitial() {
    auto& sdk = ads();
    init_ads();
    sdk.load_interstitial("00000000000000c1");
    frames(45);
    ASSERT_TRUE(sdk.is_interstitial_ready("00000000000000c1"));
    sdk.show_interstitial("00000000000000c1");
    frames(3);
    ASSERT_TRUE(sdk.shown_ad().has_value());
    game_saw_input = false;
  }

  // The real pointer goes there (the game reads where it is), as a hand moves it.
  void move(int x, int y) { SDL_WarpMouseInWindow(win->sdl_window(), x, y); }
  // A click at a window point: the move, then the press and the release in
  // frames of their own, or both within one frame (a quick tap).
  void click(int x, int y, bool one_frame = false) {
    move(x, y);
    frame();
    tests::sdl::button(x, y, true);
    if (!one_frame) frame();
    tests::sdl::button(x, y, false);
    frames(3);
  }
  SDL_Point close_button() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(win->sdl_window(), &w, &h);
    AdOverlay::Box c = AdOverlay::close_box(w, h);
    return {int((c.x0 + c.x1) * 0.5f), int((c.y0 + c.y1) * 0.5f)};
  }
};

TEST(OverlayInput, ClosingAnAdReachesNothingBeneathIt) {
  Rig r("SampleScene", 1280, 720);
  // At the counter: a release of the pointer here starts the conversation.
  engine::SceneObject* player = r.engine->find("FPSController");
  ASSERT_NE(player, nullptr);
  player->set_position({0, 1.2f, 1.5f});
  r.frames(10);
  ASSERT_TRUE(r.engine->log().contains("PlayerInside"));
  const std::size_t log_start = r.engine->log().size();

  struct Case {
    const char* how;
    void (*close)(Rig&);
  };
  const Case cases[] = {
      {"a click on the close button", [](Rig& r) { r.click(r.close_button().x, r.close_button().y); }},
      {"a quick tap on the close button", [](Rig& r) { r.click(r.close_button().x, r.close_button().y, true); }},
      {"a click on the close button once the ad has played through", [](Rig& r) {
         r.frames(6 * 60);
         r.click(r.close_button().x, r.close_button().y);
       }},
      {"Esc", [](Rig& r) {
         tests::sdl::key(SDL_SCANCODE_ESCAPE, true);
         r.frames(2);
         tests::sdl::key(SDL_SCANCODE_ESCAPE, false);
         r.frames(3);
       }},
      {"Esc, with W held down on the ad and kept down after it", [](Rig& r) {
         tests::sdl::key(SDL_SCANCODE_W, true);
         r.frame();
         for (int i = 0; i < 6; ++i) {
           if (i == 2) tests::sdl::key(SDL_SCANCODE_ESCAPE, true);
           if (i == 3) tests::sdl::key(SDL_SCANCODE_ESCAPE, false);
           tests::sdl::key(SDL_SCANCODE_W, true, true);
           r.frame();
         }
         tests::sdl::key(SDL_SCANCODE_W, false);
         r.frames(3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    r.show_interstitial();
    EXPECT_FALSE(r.win->input_mapper().captured()) << "the cursor is free to reach the close button";
    const engine::Vec3 at = player->position();
    c.close(r);
    EXPECT_FALSE(r.ads().shown_ad().has_value()) << "the ad is closed";
    EXPECT_EQ(r.win->take_frame_step(), "ad: close");
    EXPECT_FALSE(r.game_saw_input) << "no press, release or key reached the game";
    EXPECT_FALSE(r.pause().IsPaused);
    EXPECT_LT((player->position() - at).length(), 0.01f) << "the player did not walk";
    EXPECT_EQ(r.engine->time().scale, 1.0f);
    EXPECT_EQ(r.engine->log().find("IsSpaming?", log_start), engine::Log::npos) << "no conversation started";
  }

  // With no ad, a click on the same spot is the pause button's.
  r.win->input_mapper().set_captured(r.win->sdl_window(), false);
  r.click(r.close_button().x, r.close_button().y);
  EXPECT_TRUE(r.game_saw_input);
  EXPECT_TRUE(r.pause().IsPaused) << "the spot under the close button is the pause button";
}

TEST(SafeArea, TheBannerCoversNothingOfTheGameAtAnyWindowSize) {
  for (SDL_Point size : {SDL_Point{1280, 720}, SDL_Point{1920, 1080}, SDL_Point{1024, 768}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Rig r("SampleScene", size.x, size.y, R"({"ShowFps": {"string": "True"}})");
    r.init_ads();
    r.ads().create_banner("00000000000000b3", platform::AdViewPosition::TopCenter);
    r.ads().show_banner("00000000000000b3");
    r.frames(45);
    const auto views = r.ads().views_on_screen();
    ASSERT_EQ(views.size(), 1u) << "the banner is up";
    const app::desktop::ScreenLayout& l = r.win->layout();
    ASSERT_EQ(l.width, size.x);
    ASSERT_EQ(l.height, size.y);
    const AdOverlay::Box banner = AdOverlay::view_box(views[0], l.width, l.height);
    EXPECT_EQ(banner.y0, 0) << "at the top centre of the screen";
    EXPECT_GT(banner.y1, 20);
    EXPECT_EQ(l.top, int(banner.y1)) << "the game's screen begins below the banner";
    EXPECT_EQ(r.engine->device().screen_height, size.y - l.top);

    int elements = 0;
    for (engine::UIElement* e : r.engine->system<engine::UISystem>()->elements().items()) {
      if (!e || !e->canvas() || !e->active_and_enabled()) continue;
      const engine::UIRect rect = e->screen_rect();  // the game's screen, bottom-left origin
      const float top_in_picture = float(l.top) + float(l.game_height()) - (rect.y + rect.h);
      EXPECT_GE(top_in_picture, banner.y1 - 0.5f) << e->object().path() << " lies under the banner";
      ++elements;
    }
    EXPECT_GT(elements, 3) << "the level's HUD was looked at";

    const app::desktop::Pixels p = r.win->capture(*r.engine);
    ASSERT_EQ(p.height, size.y);
    // The frame-rate label's white text, just below the banner at the left.
    long lit = 0, n = 0;
    for (int y = l.top; y < l.top + size.y * 3 / 100; ++y)
      for (int x = 0; x < size.x / 10; ++x, ++n) {
        const unsigned char* c = &p.rgba[(std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4];
        if (c[0] > 180 && c[1] > 180 && c[2] > 180) ++lit;
      }
    EXPECT_GT(double(lit) / double(n), 0.02) << "the frame rate is shown below the banner";
  }
}

// Pixels of mouse travel that turn the player of `scene` a full circle,
// from a drag of `pixels` at 20 a frame with the cursor captured.
double pixels_per_turn(Rig& r, int pixels) {
  engine::SceneObject* player = r.engine->find("FPSController");
  EXPECT_NE(player, nullptr);
  if (!player) return 0;
  r.win->input_mapper().set_captured(r.win->sdl_window(), true);
  r.frames(2);
  const float before = player->euler_angles().y;
  float turned = 0, last = before;
  for (int moved = 0; moved < pixels; moved += 20) {
    tests::sdl::motion(0, 0, 20, 0);
    r.frame();
    float now = player->euler_angles().y, d = now - last;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    turned += d;
    last = now;
  }
  r.frames(2);
  return turned != 0 ? double(pixels) * 360.0 / double(turned) : 0;
}

TEST(LookSpeed, AFullTurnTakesAbout4000PixelsAtFullLookSpeed) {
  Rig r("SampleScene", 1280, 720);
  FirstPersonController::CamSpeedM = 1;  // look speed 100 %
  const double story = pixels_per_turn(r, 1000);
  std::printf("story game, look speed 100 %%: %.0f pixels a full turn\n", story);
  EXPECT_NEAR(story, 4000, 100);
}

// Share of pixels that differ between two pictures of one size, in a box.
double changed(const app::desktop::Pixels& a, const app::desktop::Pixels& b, int x0, int y0, int x1, int y1) {
  long n = 0, diff = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++n) {
      const std::size_t i = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4;
      if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) + std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 40)
        ++diff;
    }
  return n ? double(diff) / double(n) : 0;
}

TEST(CapturedCursor, OnScreenControlsShowTheirKeysAndTheFirstCaptureSaysHowToFreeIt) {
  Rig r("SampleScene", 1280, 720);
  r.win->input_mapper().set_captured(r.win->sdl_window(), true);
  r.frames(2);
  EXPECT_EQ(r.win->last_message(), "Tab frees the cursor");
  const app::desktop::Pixels captured = r.win->capture(*r.engine);
  r.win->input_mapper().set_captured(r.win->sdl_window(), false);
  r.frames(2);
  const app::desktop::Pixels free = r.win->capture(*r.engine);
  auto bottom_of = [&](const char* path) {
    const engine::UIRect rect = r.engine->find(path)->get<engine::UIElement>()->screen_rect();
    return SDL_Rect{int(rect.x), r.win->layout().height - int(rect.y) - 20, int(rect.w), 40};
  };
  for (const char* control : {"Canvas/Pause", "FPSController/Controls/Joystick"}) {
    SCOPED_TRACE(control);
    ASSERT_NE(r.engine->find(control), nullptr);
    const SDL_Rect b = bottom_of(control);
    EXPECT_GT(changed(captured, free, b.x, b.y, b.x + b.w, b.y + b.h), 0.1) << "its key cap, shown only while captured";
  }
  // The hint comes once a run: capturing again says nothing new.
  r.win->notify("something else");
  r.win->input_mapper().set_captured(r.win->sdl_window(), true);
  r.frames(2);
  EXPECT_EQ(r.win->last_message(), "something else");
}

}  // namespace
