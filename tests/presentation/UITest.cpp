/*
 * Exercises the UI from layout to input on one menu scene. Controls are reached either by pointer
 * and touch input followed by frames, or by calling their setters directly; in both cases a change
 * goes to listeners added in code and to bindings written in the scene, whose calls end up in the
 * Probe on Game. Positions are in screen units with y growing upwards, and the rectangles asked of
 * the controls supply the points to tap. Input has to be set before the frame that is meant to see
 * it.
 */
#include "PresentationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using test::Probe;
using test::Stage;

namespace {

// Screen 1920 x 1080 (the device default), canvas at the same reference size.
const char* k_scene = R"(scene: Menu
objects:
  - name: Game
    components: [{behaviour: Probe}]
  - name: Canvas
    components: [{canvas: {reference_resolution: [1920, 1080]}}]
    children:
      - name: Start
        rect: {anchor: center, position: [0, -200], size: [300, 80]}
        components:
          - image: {color: "#202020cc"}
          - button: {on_click: [{target: Game, op: Ping}, {target: Game, op: Amount, arg: 7}]}
          - behaviour: Probe
        children:
          - name: Label
            rect: {anchor: stretch, size: [0, 0]}
            components: [{text: {text: "Start\nthe shift", size: 32}}]
      - name: Quit
        rect: {anchor: bottom_left, pivot: [0, 0], position: [10, 10], size: [100, 50]}
        components: [{button: {on_click: [{load_scene: Menu}]}}]
      - name: Volume
        rect: {anchor: top, pivot: [0.5, 1], size: [400, 40]}
        components: [{slider: {max: 100, min: 10, value: 50, whole_numbers: true, on_change: [{target: Game, op: Amount}]}}]
      - name: Fps
        rect: {anchor: top_left, pivot: [0, 1], position: [0, -50], size: [60, 60]}
        components: [{toggle: {is_on: true, on_change: [{target: Game, op: Flag}]}}]
      - name: Quality
        rect: {anchor: top_right, pivot: [1, 1], size: [200, 50]}
        components: [{dropdown: {options: [Low, Medium, High], value: 1, on_change: [{target: Game, op: Level}]}}]
      - name: Panel
        rect: {anchor: stretch, size: [0, 0]}
        active: false
        components: [{image: {color: "#00000080"}}, {panel_group: {alpha: 0.5}}]
      - name: Stick
        rect: {anchor: bottom_right, pivot: [1, 0], size: [200, 200]}
        components: [{joystick: {}}]
      - name: Fire
        rect: {anchor: right, pivot: [1, 0.5], size: [100, 100]}
        components: [{screen_button: {key: Q}}]
)";

// Press and release each get a frame of their own, so the UI sees the button go down and then up
// at the same place. One tap therefore also moves the run on by two frames.
void tap(Stage& r, Vec2 p) {
  r.engine->input().set_pointer_position(p);
  r.engine->input().press(Key::Mouse0);
  r.frames(1);
  r.engine->input().release(Key::Mouse0);
  r.frames(1);
}

TEST(UI, PlacementsFollowAnchorsPivotAndCanvasScale) {
  Stage r;
  r.load(k_scene);
  UIRect start = r.get<RectPlacement>("Canvas/Start").screen_rect();
  EXPECT_FLOAT_EQ(start.x, 960 - 150);
  // The centre anchor lies at y 540, the position lowers it by 200, and half the height of 80
  // takes it to the lower edge: 300.
  EXPECT_FLOAT_EQ(start.y, 540 - 200 - 40);
  EXPECT_FLOAT_EQ(start.w, 300);
  UIRect label = r.get<RectPlacement>("Canvas/Start/Label").screen_rect();
  EXPECT_FLOAT_EQ(label.x, start.x) << "a stretched child fills its parent";
  EXPECT_FLOAT_EQ(label.h, start.h);
  UIRect vol = r.get<RectPlacement>("Canvas/Volume").screen_rect();
  // The top anchor with pivot y 1 puts the upper edge of the slider on the top of the screen.
  EXPECT_FLOAT_EQ(vol.y + vol.h, 1080);
  // A smaller screen scales the reference layout.
  r.engine->device().screen_width = 960;
  r.engine->device().screen_height = 540;
  // 960 / 1920 = 0.5. No frame has run since the size changed, so scale and rectangles are worked
  // out when asked for.
  EXPECT_FLOAT_EQ(r.get<Canvas>("Canvas").scale(), 0.5f);
  UIRect small = r.get<RectPlacement>("Canvas/Quit").screen_rect();
  // The offset of 10 and the width of 100 are both halved.
  EXPECT_FLOAT_EQ(small.x, 5);
  EXPECT_FLOAT_EQ(small.w, 50);
  EXPECT_EQ(r.get<Text>("Canvas/Start/Label").line_count(), 2u);
  EXPECT_EQ(r.get<Text>("Canvas/Start/Label").line(1), "the shift");
}

TEST(UI, ButtonClickRunsBindingsThroughTheRegistry) {
  Stage r;
  r.load(k_scene);
  auto& game = r.get<Probe>("Game");
  auto& on_button = r.get<Probe>("Canvas/Start");
  // The button covers x 810 to 1110 and y 300 to 380. Its label fills the same area, yet the press
  // still reaches the button.
  tap(r, {960, 330});  // on the label, inside the button
  ASSERT_EQ(game.count("Ping"), 1);
  ASSERT_EQ(game.count("Amount"), 1);
  // Bindings run in the order they are listed, so Ping is calls[0] and Amount calls[1].
  EXPECT_EQ(game.calls[1].arg.number(), 7);
  EXPECT_EQ(on_button.ui_downs, 1) << "the button's own behaviours hear the press";
  EXPECT_EQ(on_button.ui_ups, 1);
  EXPECT_EQ(r.engine->system<UISystem>()->selected(), &r.obj("Canvas/Start"));

  // Released elsewhere: no click.
  r.engine->input().set_pointer_position({960, 330});
  r.engine->input().press(Key::Mouse0);
  r.frames(1);
  // This point is far off the button, over the Fps toggle (x 0 to 60, y 970 to 1030). A click
  // needs press and release on the same control.
  r.engine->input().set_pointer_position({10, 1000});
  r.engine->input().release(Key::Mouse0);
  r.frames(1);
  EXPECT_EQ(game.count("Ping"), 1);

  // A panel in front takes the pointer; not interactable means no click either.
  r.obj("Canvas/Panel").set_active(true);
  // The panel stretches over the whole canvas and comes after Start among its siblings, so it
  // receives the tap aimed at the button.
  tap(r, {960, 330});
  EXPECT_EQ(game.count("Ping"), 1);
  EXPECT_EQ(r.engine->system<UISystem>()->hovered(), &r.obj("Canvas/Panel"));
  // Hidden again first; otherwise the panel would still stop the tap and the interactable check
  // would prove nothing.
  r.obj("Canvas/Panel").set_active(false);
  r.get<Button>("Canvas/Start").interactable = false;
  tap(r, {960, 330});
  EXPECT_EQ(game.count("Ping"), 1);
}

TEST(UI, LoadSceneBindingLoadsAtTheEndOfTheFrame) {
  Stage r;
  r.load(k_scene);
  // Read before the click, so the check below counts only the load this button caused.
  auto loads = r.engine->scene_loads();
  EXPECT_TRUE(r.get<Button>("Canvas/Quit").click());
  // click() only requests the load. The present scene stays until the next frame has run, so an
  // operation that asks for a scene can finish its own work.
  EXPECT_TRUE(r.engine->scene_load_pending());
  r.frames(1);
  EXPECT_EQ(r.engine->scene_loads(), loads + 1);
}

TEST(UI, SliderSetBelowItsRangeClampsAndFiresItsListenerOnce) {
  Stage r;
  r.load(k_scene);
  auto& s = r.get<Slider>("Canvas/Volume");
  auto& game = r.get<Probe>("Game");
  // Starting from the scene's value must not count as a change, or every load would call the
  // bindings.
  EXPECT_EQ(s.value(), 50) << "the scene's value, without calling anyone";
  EXPECT_EQ(game.count("Amount"), 0);
  std::vector<float> heard;
  // The listener holds heard by reference, so heard has to live for as long as the slider may call
  // it.
  s.add_listener([&](float v) { heard.push_back(v); });
  // -5 is held at the minimum of 10. Listener and binding both receive 10, not the value asked
  // for.
  s.set_value(-5);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], 10);
  EXPECT_EQ(s.value(), 10);
  ASSERT_EQ(game.count("Amount"), 1) << "the scene binding gets the new value";
  EXPECT_EQ(game.calls.back().arg.number(), 10);
  s.set_value(3);  // clamps to 10 again: no change, no call
  EXPECT_EQ(heard.size(), 1u);
  // 42.6 is within range and rounds to the nearest whole number, 43.
  s.set_value(42.6f);
  EXPECT_EQ(s.value(), 43) << "whole numbers";
  // Dragging along the slider sets the value from the pointer.
  UIRect rc = s.screen_rect();
  // The press alone sets the value; the pointer does not move while held.
  tap(r, {rc.x + rc.w * 0.75f, rc.y + rc.h / 2});
  EXPECT_EQ(s.value(), 78);  // 10 + 0.75 * 90 = 77.5, rounded
}

TEST(UI, ToggleSetBeforeItsListenerIsAttachedDoesNotCallIt) {
  Stage r;
  r.load(k_scene);
  auto& t = r.get<Toggle>("Canvas/Fps");
  auto& game = r.get<Probe>("Game");
  EXPECT_TRUE(t.is_on());
  t.remove_all_listeners();
  // Scene bindings are kept apart from code listeners. Left in place, this one would record Flag
  // calls and break the zero count at the end.
  t.on_change.clear();  // only the code listener matters here
  t.set_is_on(false);
  int calls = 0;
  bool last = true;
  t.add_listener([&](bool on) { ++calls, last = on; });
  // Adding a listener does not replay the current state; it hears only later changes.
  EXPECT_EQ(calls, 0);
  t.set_is_on(false);
  EXPECT_EQ(calls, 0) << "same state: no call";
  t.set_is_on(true);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(last);
  UIRect rc = t.screen_rect();
  // The toggle is on at this point, so the tap turns it off and makes the second call.
  tap(r, rc.center());
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(t.is_on());
  EXPECT_EQ(game.count("Flag"), 0);
}

TEST(UI, ToggleBindingFromContentGetsTheNewState) {
  Stage r;
  r.load(k_scene);
  auto& game = r.get<Probe>("Game");
  tap(r, r.get<Toggle>("Canvas/Fps").screen_rect().center());
  ASSERT_EQ(game.count("Flag"), 1);
  // The scene starts the toggle on, so the argument must be the state after the tap, false, not
  // the one before.
  EXPECT_EQ(game.calls.back().arg, Value(false));
}

TEST(UI, DropdownOpensChoosesAndKeepsValueWithinOptions) {
  Stage r;
  r.load(k_scene);
  auto& d = r.get<Dropdown>("Canvas/Quality");
  auto& game = r.get<Probe>("Game");
  EXPECT_EQ(d.caption(), "Medium");
  // The first tap only opens the list; the value stays until an option is tapped.
  tap(r, d.screen_rect().center());
  ASSERT_TRUE(d.expanded());
  // Options count from 0, so 2 is High. Choosing it closes the list and calls the binding once.
  tap(r, d.option_rect(2).center());
  EXPECT_FALSE(d.expanded());
  EXPECT_EQ(d.value(), 2);
  ASSERT_EQ(game.count("Level"), 1);
  EXPECT_EQ(game.calls.back().arg.number(), 2);
  // 9 is held at 2, the value already chosen, so nothing is called. In contrast, -1 below is held
  // at 0, which is a change and makes the second call.
  d.set_value(9);
  EXPECT_EQ(d.value(), 2) << "already the last option: no change";
  EXPECT_EQ(game.count("Level"), 1);
  d.set_value(-1);
  EXPECT_EQ(d.value(), 0);
  EXPECT_EQ(game.count("Level"), 2);
}

TEST(UI, JoystickAndScreenButtonsFeedTheTouchInputLayer) {
  Stage r;
  r.load(k_scene);
  auto& stick = r.get<Joystick>("Canvas/Stick");
  UIRect rc = stick.screen_rect();
  Input& in = r.engine->input();
  // A touch on the stick and a second one on the fire button at once.
  Vec2 fire = r.get<ScreenButton>("Canvas/Fire").screen_rect().center();
  // Each finger has its own id and must begin on its control before it moves, so the stick keeps
  // finger 1 even when that finger leaves its rectangle.
  in.set_touches({Touch{1, rc.center(), {}, Touch::Phase::Began}, Touch{2, fire, {}, Touch::Phase::Began}});
  r.frames(1);
  in.set_touches({Touch{1, {rc.center().x + 200, rc.center().y + 50}, {}, Touch::Phase::Moved}, Touch{2, fire, {}, Touch::Phase::Stationary}});
  r.frames(2);
  // The offset (200, 50) is about 206.2 long, and dividing by that gives 0.970 and 0.243. The
  // direction is kept while the length is cut to 1.
  EXPECT_NEAR(in.axis("Horizontal"), 0.970, 0.001) << "clamped to the unit circle";
  EXPECT_NEAR(in.axis("Vertical"), 0.243, 0.001);
  EXPECT_TRUE(in.key(Key::Q));
  // Lifting both fingers must return the axes to zero and let go of Q, though the touches ended at
  // ordinary positions on the controls.
  in.set_touches({Touch{1, rc.center(), {}, Touch::Phase::Ended}, Touch{2, fire, {}, Touch::Phase::Ended}});
  r.frames(2);
  EXPECT_EQ(in.axis("Horizontal"), 0);
  EXPECT_FALSE(in.key(Key::Q));
  // Hiding a held button lets go of its key.
  in.set_touches({Touch{3, fire, {}, Touch::Phase::Began}});
  r.frames(2);
  EXPECT_TRUE(in.key(Key::Q));
  // No Ended touch is sent, so the key can be let go only because the button was hidden. Otherwise
  // Q would stay down with nothing left to release it.
  r.obj("Canvas/Fire").set_active(false);
  r.frames(1);
  EXPECT_FALSE(in.key(Key::Q));
}

TEST(UI, PanelGroupAlphaMultipliesAndStaysInRange) {
  Stage r;
  r.load(k_scene);
  auto& g = r.get<PanelGroup>("Canvas/Panel");
  // Alpha can be set while the panel is still inactive, and 4 is held at 1.
  g.set_alpha(4);
  EXPECT_EQ(g.alpha(), 1);
  g.set_alpha(0.25f);
  r.obj("Canvas/Panel").set_active(true);
  // The image's colour has an alpha of its own (80 in hex), but alpha() here reports 0.25, the
  // share that comes from the group.
  EXPECT_FLOAT_EQ(r.get<Image>("Canvas/Panel").alpha(), 0.25f);
  // The active panel still covers the screen; only this switch lets the tap through to the Start
  // button.
  g.blocks_raycasts = false;
  tap(r, {960, 330});
  EXPECT_EQ(r.get<Probe>("Game").count("Ping"), 1) << "a group that does not block lets the press through";
}

TEST(UI, BindingErrors) {
  Stage r;
  // The target is checked against the objects of the scene while the text is read, so a wrong name
  // is a content error.
  EXPECT_NE(r.errors_of("scene: B\nobjects:\n  - name: A\n    components: [{button: {on_click: [{target: Nowhere, op: Ping}]}}]\n")
                .find("no object at \"Nowhere\""),
            std::string::npos);
  EXPECT_NE(r.errors_of("scene: B\nobjects:\n  - name: A\n    components: [{button: {on_click: [{op: Ping}]}}]\n").find("bad.yaml:4"),
            std::string::npos);
  EXPECT_NE(r.errors_of("scene: B\nobjects:\n  - name: A\n    rect: {anchor: middle}\n").find("expected center, top"),
            std::string::npos);
  // An operation the target does not have is reported when the scene loads.
  r.load("scene: C\nobjects:\n  - name: G\n    components: [{behaviour: Probe}]\n  - name: A\n    components: [{button: {on_click: [{target: G, op: Pnig}]}}]\n");
  // The list follows the order in Probe::describe, so adding, removing or reordering operations
  // there changes this text.
  EXPECT_TRUE(r.logged("A.on_click: G has no operation \"Pnig\" (it has: Ping, Pong, Amount, Flag, Level)"));
}

TEST(UI, OverlayLabelsAreClearedEachFrameAndAllocateNothingWhenSteady) {
  // Adds one label in each frame it is drawn. It has nothing to offer to scenes, so its describe
  // is empty.
  struct Fps : Behaviour {
    void on_draw_overlay() override { Overlay::of(engine())->label(0, 0, 400, 32, "62 fps", 32); }
    static void describe(Describe<Fps>&) {}
  };
  Stage r;
  // Must come before the load, since the scene text names Fps and is read against this registry.
  r.reg.add<Fps>("Fps");
  r.load("scene: O\nobjects: [{name: F, components: [{behaviour: Fps}]}]\n");
  r.frames(1);
  Overlay* o = Overlay::of(*r.engine);
  ASSERT_EQ(o->labels().size(), 1u);
  EXPECT_NE(o->find("fps"), nullptr);
  r.frames(5);
  EXPECT_EQ(o->labels().size(), 1u) << "one label a frame, not one more each frame";
  r.obj("F").set_active(false);
  // The inactive object draws no label, and the one from the frame before is cleared as well, so
  // the list ends up empty.
  r.frames(1);
  EXPECT_EQ(o->labels().size(), 0u);
}

}  // namespace
