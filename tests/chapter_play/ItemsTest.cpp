// The items the player takes: the tap within reach shared by all of them,
// the drop-icon guard, the counters the consumables raise and the fixtures
// that react to a held tool.
#include <gtest/gtest.h>

#include <string>

#include "ChapterPlayRun.h"
#include "chapter/actors/MeHuman.h"
#include "chapter/items/Pickup.h"
#include "chapter/items/TapWithinReach.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UISystem.h"

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::item;
using chapter_play::level;

const std::string kFront = "[0, 1.2, 2]";  // 2 units ahead of the player, in reach and in view

// ------------------------------------------------------------ the tap rule

TEST(TapWithinReach, LimitsOfReachAndTimeCountAndOnlyAnAcceptedPressCompletes) {
  ChapterPlayRun app(level("  - name: Thing\n    position: [3, 0.9, 0]\n"));
  app.start();
  chapter::TapWithinReach tap;
  tap.find_player(*app.e);
  engine::SceneObject& thing = app.obj("Thing");

  // Exactly at the reach and exactly 0.3 s: both limits count.
  ASSERT_TRUE(tap.pressed(thing, 3));
  tap.accept(2.0);
  EXPECT_TRUE(tap.released(thing, 3, 2.3));
  // A hair beyond either limit takes nothing.
  EXPECT_FALSE(tap.pressed(thing, 2.999f));
  ASSERT_TRUE(tap.pressed(thing, 3));
  tap.accept(4.0);
  EXPECT_FALSE(tap.released(thing, 3, 4.31));
  // A press that was not accepted is not completed by its release, even
  // within 0.3 s of an earlier accepted press.
  ASSERT_TRUE(tap.pressed(thing, 3));
  tap.accept(6.0);
  EXPECT_FALSE(tap.pressed(thing, 1));  // refused: out of that reach
  EXPECT_FALSE(tap.released(thing, 3, 6.1));
  // A release over the drop icon completes nothing.
  ASSERT_TRUE(tap.pressed(thing, 3));
  tap.accept(8.0);
  EXPECT_FALSE(tap.released(thing, 3, 8.1, true));
}

struct HeldCase {
  const char* behaviour;
  const char* world;
  const char* selection;
};

class HeldItems : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldItems, QuickTapTakesLongPressAndOutOfReachTakeNothing) {
  const HeldCase c = GetParam();
  ChapterPlayRun app(level(item(c.world, c.behaviour, kFront)));
  app.start();

  app.tap(c.world, 20);  // 0.33 s held
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_TRUE(app.active(c.world));

  app.put_player({0, 0.9, -4});  // 6 units away: beyond every tool's reach
  app.step();
  app.tap(c.world);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");

  app.put_player({0, 0.9, 0});
  app.step();
  app.tap(c.world, 3);
  EXPECT_EQ(VariblesGlobal::SelectObject, c.selection);
  app.step();
  // The player behaviour shows it in the hand.
  const MeHuman::ItemRow* row = MeHuman::row(c.selection);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(app.active(row->handItem));
  EXPECT_TRUE(app.active("FPSHand2"));
  EXPECT_TRUE(app.active("IcoDropDown"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryTool, HeldItems,
    ::testing::Values(HeldCase{"Axe", "gm_axe", "Axe"}, HeldCase{"Crowbar", "gm_crowbar", "Crowbar"},
                      HeldCase{"Knife", "gm_knife", "Knife"}, HeldCase{"Kusachki", "gm_kusachki", "Kusachki"},
                      HeldCase{"Molotok", "gm_molotok", "Molotok"}, HeldCase{"Saw", "gm_Saw", "Saw"},
                      HeldCase{"Screwdriver", "gm_screwdriver", "Screwdriver"},
                      HeldCase{"wrench01", "gm_wrench01", "wrench01"},
                      HeldCase{"canoePaddle", "gm_canoe_paddle", "canoePaddle"},
                      HeldCase{"KeyDark", "gm_KeyDark", "KeyDark"}, HeldCase{"KeyGreen", "gm_KeyGreen", "KeyGreen"},
                      HeldCase{"KeyRed", "gm_KeyRed", "KeyRed"}, HeldCase{"keycar", "gm_keycar", "keycar"},
                      HeldCase{"tabcode", "gm_tabcode", "Code"}, HeldCase{"wheel1", "gm_wheel1", "wheel1"},
                      HeldCase{"wheel2", "gm_wheel2", "wheel2"}, HeldCase{"jerrycan", "gm_jerrycan", "jerrycan"},
                      HeldCase{"map", "gm_map", "map"}, HeldCase{"meat", "gm_meat", "meat"},
                      HeldCase{"WoodGM", "gm_wood", "Wood"}, HeldCase{"Pistol", "gm_Pistol", "Pistol"}),
    [](const auto& info) { return std::string(info.param.behaviour); });

TEST(TapWithinReach, StepsBetweenPressAndReleaseAndAPressOnOneThingReleasedOnAnother) {
  ChapterPlayRun app(level(item("gm_axe", "Axe", "[-0.6, 1.2, 2]") + item("gm_Saw", "Saw", "[0.6, 1.2, 2]")));
  app.start();

  // In reach at the press, out of reach at the release.
  app.press("gm_axe");
  app.put_player({0, 0.9, -2});
  app.release();
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  // Out of reach at the press, in reach at the release: the press was not accepted.
  app.press("gm_axe");
  app.put_player({0, 0.9, 0});
  app.release();
  EXPECT_EQ(VariblesGlobal::SelectObject, "");

  // The release belongs to the thing pressed: pressing the axe and letting go
  // over the saw takes the axe, never the saw.
  app.press("gm_axe");
  app.aim("gm_Saw");
  app.release();
  EXPECT_EQ(VariblesGlobal::SelectObject, "Axe");
  EXPECT_TRUE(app.active("gm_Saw"));
}

// An item on the floor just in front of the player, looked at steeply: the
// ray from the eye passes the top of his own body on the way down, and the
// tap must reach the item, not the body.
TEST(TapWithinReach, AnItemAtThePlayersFeetLookedAtSteeplyIsTaken) {
  ChapterPlayRun app(level(item("gm_jerrycan", "jerrycan", "[0, 0.15, 0.6]")));
  app.start();
  app.obj("FPSController/FirstPersonCharacter").set_local_euler_angles({60, 0, 0});
  app.step();
  app.tap("gm_jerrycan");
  EXPECT_EQ(VariblesGlobal::SelectObject, "jerrycan");
}

// ---------------------------------------------------- the drop-icon guard

struct GuardCase {
  const char* behaviour;
  const char* world;
  bool guarded;
};

class DropIconGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(DropIconGuard, ReleasingTheDropIconOverAToolTakesItOnlyWhenUnguarded) {
  const GuardCase c = GetParam();
  ChapterPlayRun app(level(item(c.world, c.behaviour, "[0, 0.4, 1.5]")));
  app.start();
  // Lay the tool behind the drop icon on the screen.
  engine::SceneObject& icon = app.obj("IcoDropDown");
  const engine::Vec2 centre = icon.get<engine::UIElement>()->screen_rect().center();
  engine::Camera* cam = app.e->system<engine::PhysicsWorld>()->view_camera();
  const engine::Ray ray = cam->screen_point_to_ray(centre);
  app.obj(c.world).set_position(ray.origin + ray.direction * 1.5f);
  // Something is held, so the drop icon is up.
  VariblesGlobal::SelectObject = VariblesGlobal::SelectObjectOld = "Molotok";
  app.step();
  ASSERT_TRUE(icon.active_in_hierarchy());

  app.e->input().set_pointer_position(centre);
  app.e->input().press(engine::Key::Mouse0);
  app.step();
  app.release();
  // The icon was clicked: the held hammer is put down.
  EXPECT_NE(VariblesGlobal::SelectObject, "Molotok");
  // Guarded, the tool stays where it lies; unguarded, the tap took it and
  // it is in the hand (the hammer is put down instead).
  EXPECT_EQ(app.active(c.world), c.guarded);
  EXPECT_EQ(VariblesGlobal::SelectObject, c.guarded ? "" : c.behaviour);
  app.step();
  if (!c.guarded) EXPECT_TRUE(app.active(MeHuman::row(c.behaviour)->handItem));
}

INSTANTIATE_TEST_SUITE_P(Tools, DropIconGuard,
                         ::testing::Values(GuardCase{"Knife", "gm_knife", true},
                                           GuardCase{"Kusachki", "gm_kusachki", true},
                                           GuardCase{"Screwdriver", "gm_screwdriver", true},
                                           GuardCase{"wrench01", "gm_wrench01", true},
                                           GuardCase{"KeyDark", "gm_KeyDark", true},
                                           GuardCase{"KeyGreen", "gm_KeyGreen", true},
                                           GuardCase{"KeyRed", "gm_KeyRed", true},
                                           GuardCase{"Pistol", "gm_Pistol", true},
                                           GuardCase{"Axe", "gm_axe", false},
                                           GuardCase{"Crowbar", "gm_crowbar", false}),
                         [](const auto& info) { return std::string(info.param.behaviour); });

}  // namespace

namespace {

TEST(DropIconGuard, AfterTheDropIconAPressOnTheLookAreaTakesAGuardedKeyAgain) {
  ChapterPlayRun app(level(item("gm_KeyRed", "KeyRed", "[0, 1.2, 2]")));
  app.start();
  VariblesGlobal::SelectObject = VariblesGlobal::SelectObjectOld = "Molotok";
  app.step();
  // The finger presses the drop icon and slides off it before letting go:
  // no click, the hammer stays in the hand and the icon stays selected...
  engine::SceneObject& icon = app.obj("IcoDropDown");
  app.e->input().set_pointer_position(icon.get<engine::UIElement>()->screen_rect().center());
  app.e->input().press(engine::Key::Mouse0);
  app.step();
  app.e->input().set_pointer_position({200, 900});
  app.release();
  app.step();
  ASSERT_EQ(VariblesGlobal::SelectObject, "Molotok");
  EXPECT_EQ(app.e->system<engine::UISystem>()->selected(), &icon);
  // ...then the key is tapped where only the look area lies over it.
  app.tap("gm_KeyRed");
  EXPECT_EQ(app.e->system<engine::UISystem>()->selected(), nullptr);
  EXPECT_EQ(VariblesGlobal::SelectObject, "KeyRed");
}

}  // namespace
