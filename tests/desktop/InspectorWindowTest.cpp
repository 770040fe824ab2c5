// The inspector in a real window (run under xvfb-run), driven by SDL events
// as a developer's keys and clicks would be: F1 opens and closes it, a
// click in the tree selects an object, clicks and typing on the panel edit
// a component's fields and an object's active flag, and what lands on the
// panel does not reach the game while a press beside it does.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/DesktopWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "tests/desktop/SdlEvents.h"

using app::desktop::DesktopWindow;
using app::desktop::DrawnRect;
using app::desktop::Pixels;

namespace {

class Switch : public engine::Behaviour {
 public:
  bool armed = false;
  std::string label = "hello";
  static void describe(engine::Describe<Switch>& d) { d.NS_FIELD(armed).NS_FIELD(label); }
};

struct Rig {
  engine::Registry registry;
  std::unique_ptr<DesktopWindow> win;
  std::unique_ptr<engine::Engine> engine;
  engine::SceneObject* box = nullptr;
  engine::SceneObject* lamp = nullptr;
  Switch* sw = nullptr;

  Rig() {
    registry.add<Switch>("Switch");
    app::desktop::WindowOptions o;
    o.title = "inspector test";
    o.vsync = false;
    o.resizable = false;
    win = std::make_unique<DesktopWindow>(o);
    engine = std::make_unique<engine::Engine>(registry, nullptr);
    box = &engine->create_object("Box");
    lamp = &engine->create_object("Lamp");
    sw = &box->add<Switch>();
    win->attach(*engine, app::desktop::GameScreen::FollowsWindow, false);
    // The first frames take the window's own events (the cursor set free
    // and warped to the middle) before the test's clicks go in.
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
    win->draw_offscreen(*engine);
  }
  void tap(SDL_Scancode sc) {
    tests::sdl::key(sc, true);
    frame();
    tests::sdl::key(sc, false);
    frame();
  }
  // Moves there in one frame and clicks in the next, as a hand would.
  void click(float x, float y) {
    tests::sdl::motion(int(x), int(y));
    frame();
    tests::sdl::button(int(x), int(y), true);
    tests::sdl::button(int(x), int(y), false);
    frame();
    frame();
  }
  void click(const DrawnRect& r) {
    ASSERT_FALSE(r.empty()) << "not drawn";
    click(r.cx(), r.cy());
  }
  // Whether the last frames' input reached the game as a press.
  bool game_saw_press() {
    engine->input().sample();
    return engine->input().pointer_pressed() || engine->input().pointer_held();
  }
  const app::desktop::TreeRow* row_of(const engine::SceneObject* o) {
    for (auto& r : win->inspector().model().tree())
      if (r.object.get() == o) return &r;
    return nullptr;
  }
  app::desktop::ValueRow* field(const char* name) {
    for (auto& c : win->inspector().model().components())
      for (auto& r : c.fields)
        if (r.label == name) return &r;
    return nullptr;
  }
};

// Share of pixels in x0..x1 that differ between two pictures of one size.
double changed(const Pixels& a, const Pixels& b, int x0, int x1) {
  long n = 0, diff = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = x0; x < x1; ++x, ++n) {
      const std::size_t i = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4;
      if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++diff;
    }
  return n ? double(diff) / double(n) : 0;
}

TEST(InspectorWindow, F1OpensThePanelAndClosesIt) {
  Rig r;
  const Pixels before = r.win->capture(*r.engine);
  EXPECT_FALSE(r.win->inspector().open());
  r.tap(SDL_SCANCODE_F1);
  ASSERT_TRUE(r.win->inspector().open());
  EXPECT_FALSE(r.win->input_mapper().captured()) << "the cursor is free for the panel";
  const Pixels open = r.win->capture(*r.engine);
  ASSERT_EQ(open.width, before.width);
  // The scene panel on the left, the run panel on the right, the game between.
  EXPECT_GT(changed(before, open, 0, open.width / 4), 0.3);
  EXPECT_GT(changed(before, open, open.width * 3 / 4, open.width), 0.3);
  EXPECT_LT(changed(before, open, open.width * 45 / 100, open.width * 55 / 100), 0.01);
  // F1 never reaches the game as a key of its own.
  r.engine->input().sample();
  EXPECT_FALSE(r.engine->input().key(engine::Key::F1));

  r.tap(SDL_SCANCODE_F1);
  EXPECT_FALSE(r.win->inspector().open());
  EXPECT_LT(changed(before, r.win->capture(*r.engine), 0, before.width), 0.01);
}

TEST(InspectorWindow, ClicksAndTypingOnThePanelEditTheGame) {
  Rig r;
  r.tap(SDL_SCANCODE_F1);
  ASSERT_TRUE(r.win->inspector().open());
  const auto* box_row = r.row_of(r.box);
  ASSERT_NE(box_row, nullptr);
  r.click(box_row->label);
  ASSERT_EQ(r.win->inspector().model().selected(), r.box);
  EXPECT_FALSE(r.game_saw_press()) << "a click on the panel stays there";

  // The Switch's bool field: its checkbox writes through the registered setter.
  ASSERT_NE(r.field("armed"), nullptr);
  r.click(r.field("armed")->widget);
  EXPECT_TRUE(r.sw->armed);
  EXPECT_TRUE(r.engine->log().contains("inspector: Switch.armed on Box set to true"));

  // Its text field: click at the end of the text, type, Enter. The keys
  // typed into the box do not reach the game.
  const DrawnRect text = r.field("label")->widget;
  r.click(text.x1 - 4, text.cy());
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::snprintf(t.text.text, sizeof t.text.text, "%s", "X");
  tests::sdl::push(t);
  r.frame();
  tests::sdl::key(SDL_SCANCODE_RETURN, true);
  r.frame();
  r.engine->input().sample();
  EXPECT_FALSE(r.engine->input().key(engine::Key::Return));
  tests::sdl::key(SDL_SCANCODE_RETURN, false);
  r.frame();
  EXPECT_EQ(r.sw->label, "helloX");

  // The lamp's active toggle in the tree.
  const auto* lamp_row = r.row_of(r.lamp);
  ASSERT_NE(lamp_row, nullptr);
  r.click(lamp_row->toggle);
  EXPECT_FALSE(r.lamp->active_self());

  // A press beside the panels is the game's.
  int w = 0, h = 0;
  SDL_GetWindowSize(r.win->sdl_window(), &w, &h);
  r.engine->input().sample();
  r.click(float(w) * 0.5f, float(h) * 0.5f);
  EXPECT_TRUE(r.game_saw_press());
}

TEST(InspectorWindow, PauseHoldsTheGameAndStepLetsOneFrameThrough) {
  Rig r;
  EXPECT_TRUE(r.win->should_step());
  r.win->inspector().set_paused(true);
  EXPECT_TRUE(r.win->should_step()) << "pause only counts while the panel is open";
  r.tap(SDL_SCANCODE_F1);
  EXPECT_FALSE(r.win->should_step());
  r.win->inspector().request_step();
  EXPECT_TRUE(r.win->should_step());
  EXPECT_FALSE(r.win->should_step());
}

}  // namespace
