// The breakables, bolts, floor hole, workbench and ventilation shaft, played
// with the game's own player rig: the right tool and the wrong one, the
// grandmother called by the noise, the fourth bolt, the workbench with a part
// missing and with both.
#include <gtest/gtest.h>

#include <string>

#include "ChapterPlayRun.h"
#include "chapter/actors/HumanMa.h"
#include "chapter/items/warbench.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Destroy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::item;
using chapter_play::level;
using V = VariblesGlobal;
using engine::Vec3;

// Two units ahead of the rig, which level() stands at the origin looking along +z, so the object
// is in view and within tapping reach without moving the player.
const std::string kFront = "[0, 1.2, 2]";

struct BreakCase {
  const char* behaviour;
  const char* tool;
  // Held by address, so the check reads the notice text as it stands after the run has started,
  // not a copy taken when the table was built.
  const std::string* refusal;
  const char* rubble;
  // Where the rubble should appear relative to kFront: the wall's {0.26, 1.5, 0} gives (0.26, 2.7,
  // 2).
  Vec3 offset;
  bool soundKick;  // the scene's SoundKick (ignored by the wall)
  bool callsGrandmother;
};

TEST(Breakables, WrongToolShowsItsNoticeAndTheRightOneBreaksAndCallsTheGrandmotherWhenLoud) {
  const BreakCase cases[] = {
      {"WallBreak", "Molotok", &VariblesGlobalText::Text15, "WallEmu", {0.26f, 1.5f, 0}, true, true},
      {"ActionBox", "Axe", &VariblesGlobalText::Text18, "BoxEmu", {1.2f, 0.6f, 1.2f}, true, true},
      {"ActionBox", "Axe", &VariblesGlobalText::Text18, "BoxEmu", {1.2f, 0.6f, 1.2f}, false, false},
      {"ActionBochka", "Axe", &VariblesGlobalText::Text18, "BochkaEmu", {1.5f, 0.6f, 1.5f}, true, true},
      {"ActionBochka", "Axe", &VariblesGlobalText::Text18, "BochkaEmu", {1.5f, 0.6f, 1.5f}, false, false},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(std::string(c.behaviour) + (c.soundKick ? "" : " quiet"));
    // The eight spaces line `fields` up with the `behaviour` key that item() writes last, so the
    // YAML parser attaches it to that component.
    const std::string fields =
        std::string(c.behaviour) == "WallBreak" ? "" : std::string("        fields: {SoundKick: ") + (c.soundKick ? "true" : "false") + "}\n";
    ChapterPlayRun app(level(item("Thing", c.behaviour, kFront, fields)));
    app.start();
    // PositionGo is static and outlives each run, so every case plants a far-off marker first; a
    // value still at (50, 0, 50) means that nobody was called.
    HumanMa::PositionGo = {50, 0, 50};

    // The wrong tool: the notice, nothing broken.
    V::SelectObject = "Knife";
    app.tap("Thing");
    EXPECT_TRUE(app.exists("Thing"));
    ASSERT_TRUE(app.exists("infobox"));
    EXPECT_EQ(V::infoboxText, *c.refusal);
    EXPECT_EQ(HumanMa::PositionGo, (Vec3{50, 0, 50}));

    // The right tool from 4.5 units: broken, rubble beside it, the sound.
    app.put_player({0, 0.9, -2.5f});
    app.step();
    V::SelectObject = c.tool;
    app.tap("Thing");
    app.step();
    EXPECT_FALSE(app.exists("Thing"));
    ASSERT_TRUE(app.exists(c.rubble));
    EXPECT_LT(engine::distance(app.obj(c.rubble).position(), Vec3{0, 1.2f, 2} + c.offset), 0.05f);
    // A loud break sends the grandmother to where the player stands, not to the broken object;
    // with the two 4.5 apart, the 0.05 tolerance tells them apart.
    const Vec3 stood = app.obj("FPSController").position();
    if (c.callsGrandmother) EXPECT_LT(engine::distance(HumanMa::PositionGo, stood), 0.05f);
    else EXPECT_EQ(HumanMa::PositionGo, (Vec3{50, 0, 50}));
  }
}

// The wall is 6 units ahead. The right tool is tried first and must leave it whole, then the wrong
// one, which at close range would raise the notice.
TEST(Breakables, BeyondFiveUnitsNothingHappensNotEvenTheNotice) {
  ChapterPlayRun app(level(item("Wall", "WallBreak", "[0, 1.2, 6]")));
  app.start();
  V::SelectObject = "Molotok";
  app.tap("Wall");
  EXPECT_TRUE(app.exists("Wall"));
  V::SelectObject = "Axe";
  app.tap("Wall");
  EXPECT_FALSE(app.exists("infobox"));
}

// Four bolts in a row at x = -0.45, -0.15, 0.15 and 0.45, with the part they hold 0.4 behind them.
// The 0.3 wide boxes meet edge to edge without overlapping, so a tap aimed at a centre hits its
// own bolt and not the cover.
std::string bolts(const char* cls, const char* target) {
  std::string s;
  for (int i = 0; i < 4; ++i)
    s += item("Bolt" + std::to_string(i), cls, "[" + std::to_string(-0.45 + 0.3 * i) + ", 1.2, 2]");
  s += std::string("  - name: ") + target +
       "\n    position: [0, 1.2, 2.4]\n    shape: {box: [1.4, 0.8, 0.05]}\n    components: [{collider: {box: [1.4, 0.8, 0.05]}}]\n";
  return s;
}

TEST(Bolts, ThreeBoltsLeaveTheCoverTheFourthDropsItAndItVanishesTwoSecondsLater) {
  ChapterPlayRun app(level(bolts("screwObject", "Krishka")));
  app.start();
  // Without the wrench: the notice.
  app.tap("Bolt0");
  EXPECT_EQ(V::infoboxText, VariblesGlobalText::Text17);
  EXPECT_TRUE(app.exists("Bolt0"));

  V::SelectObject = "wrench01";
  for (int i = 0; i < 3; ++i) app.tap("Bolt" + std::to_string(i));
  app.step();
  // Bolt0 was already tapped once without the wrench; a count of 3 and not 4 shows that the
  // refused tap added nothing.
  EXPECT_EQ(V::Wrench, 3);
  EXPECT_FALSE(app.exists("Bolt2"));
  // No rigid body yet, so the cover cannot fall while a bolt remains; the fourth tap is what adds
  // the body and the Destroy timer.
  EXPECT_EQ(app.obj("Krishka").get<engine::RigidBody>(), nullptr);
  app.tap("Bolt3");
  EXPECT_EQ(V::Wrench, 4);
  ASSERT_NE(app.obj("Krishka").get<engine::RigidBody>(), nullptr);
  ASSERT_NE(app.obj("Krishka").get<Destroy>(), nullptr);
  const float y = app.obj("Krishka").position().y;
  app.run_for(0.5);
  EXPECT_LT(app.obj("Krishka").position().y, y - 0.1f);  // it falls
  // With the 0.5 seconds above this makes 2.1, just past the two-second life of the loose cover.
  app.run_for(1.6);
  EXPECT_FALSE(app.exists("Krishka"));
  EXPECT_EQ(V::Wrench2, 0);  // the other groups count apart
}

TEST(Bolts, TheFourthBoltOfADoorKnocksItOutTheWayThePlayerFaces) {
  ChapterPlayRun app(level(bolts("screwObject3", "Dver")));
  app.start();
  V::SelectObject = "wrench01";
  for (int i = 0; i < 4; ++i) app.tap("Bolt" + std::to_string(i));
  EXPECT_EQ(V::Wrench3, 4);
  ASSERT_TRUE(app.exists("SoundDoorCrash"));
  // Read early, while the door is still flying and well before it is removed.
  app.run_for(0.2);
  // The player looks along +z.
  EXPECT_GT(app.obj("Dver").get<engine::RigidBody>()->velocity().z, 0.5f);
  app.run_for(2);
  EXPECT_FALSE(app.exists("Dver"));
}

TEST(FloorHole, TheBoardMendsItAndLeavesTheHandEmpty) {
  ChapterPlayRun app(level(item("Hole", "ActionWood", "[0, 0.05, 2]") + item("gm_wood", "WoodGM", "[2, 0.2, 0]") +
                           "  - name: set_wood\n    position: [0, 0.06, 2]\n    shape: {box: [1, 0.03, 1]}\n"));
  app.start();
  // The fixture does not mark the board as inactive, so it is the start of the level that hides
  // it.
  EXPECT_FALSE(app.active("set_wood"));
  // Without the board a tap does nothing and says nothing.
  app.tap("Hole");
  // The log line proves that the tap reached the hole; without it, a badly aimed tap would pass
  // the two checks below as well.
  EXPECT_TRUE(app.logged("CLICK"));
  EXPECT_FALSE(app.exists("infobox"));
  EXPECT_FALSE(app.active("set_wood"));

  V::SelectObject = "Wood";
  // The held item takes effect over frames, not on assignment: the world board must be switched
  // off before the tap for the last check to mean anything.
  app.step(2);
  ASSERT_FALSE(app.active("gm_wood"));  // in the hand
  app.tap("Hole");
  app.step(2);
  EXPECT_EQ(V::SelectObject, "");
  EXPECT_TRUE(app.active("set_wood"));
  // The hole object stays in the scene and only its drawing is turned off, so obj() still finds
  // it.
  EXPECT_FALSE(app.obj("Hole").get<engine::Renderer>()->enabled());
  EXPECT_FALSE(app.active("gm_wood"));  // used up, not dropped back into the level
}

TEST(Workbench, APartMissingShowsTheNoticeEachTimeAndBothPartsBuildTheGunOnce) {
  ChapterPlayRun app(level(item("Bench", "warbench", kFront) + item("gm_Pistol", "Pistol", "[0.5, 1.4, 2]")));
  app.start();
  EXPECT_LT(app.obj("gm_Pistol").position().y, -90);  // out of the level until built

  V::PartPistol = 1;
  app.tap("Bench");
  ASSERT_TRUE(app.exists("infobox"));
  EXPECT_EQ(V::infoboxText, VariblesGlobalText::Text11);
  // The first notice must be gone, or the second tap could pass on the old box.
  app.run_for(5.2);  // the box has gone
  ASSERT_FALSE(app.exists("infobox"));
  app.tap("Bench");
  EXPECT_TRUE(app.exists("infobox"));
  EXPECT_LT(app.obj("gm_Pistol").position().y, -90);
  EXPECT_EQ(app.the<warbench>().assembled, 0);

  app.run_for(5.2);
  V::PartPistol = 2;
  app.tap("Bench");
  EXPECT_EQ(app.the<warbench>().assembled, 1);
  // Back at the position written in the fixture, so the bench remembers where the gun lay before
  // it was moved out of the level.
  EXPECT_LT(engine::distance(app.obj("gm_Pistol").position(), {0.5f, 1.4f, 2}), 1e-3f);
  EXPECT_TRUE(app.exists("metalhit"));
  EXPECT_FALSE(app.exists("infobox"));
  EXPECT_EQ(V::PartPistol, 2);  // the parts are not used up

  // Later taps do nothing: the gun taken away stays where it went.
  app.run_for(1);
  // An arbitrary spot away from the bench; a repeated build would pull the gun back to (0.5, 1.4,
  // 2).
  app.obj("gm_Pistol").set_position({9, 9, 9});
  app.tap("Bench");
  EXPECT_EQ(app.obj("gm_Pistol").position(), (Vec3{9, 9, 9}));
  EXPECT_FALSE(app.exists("metalhit"));
}

TEST(Ventilation, InsideTheShaftTheCrouchIconsHide) {
  // The trigger box spans z = 3 to 5, so the player starts outside it, is put at its centre and
  // then taken out to z = -3.
  ChapterPlayRun app(level(
      "  - name: Shaft\n    position: [0, 1, 4]\n    components:\n"
      "      - collider: {box: [2, 2, 2], trigger: true}\n      - behaviour: Ventilyaciya\n"));
  app.start();
  EXPECT_TRUE(app.active("icoDownUp"));
  app.put_player({0, 0.9, 4});
  app.step(3);
  EXPECT_EQ(V::tCanvasUpDown, 1);
  EXPECT_FALSE(app.active("icoDownUp"));
  app.put_player({0, 0.9, -3});
  app.step(3);
  EXPECT_EQ(V::tCanvasUpDown, 0);
  EXPECT_TRUE(app.active("icoDownUp"));
}

}  // namespace
