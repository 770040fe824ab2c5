// The consumables and the fixtures that react to a held tool, the notice
// box, and the finish line.
#include <gtest/gtest.h>

#include <string>

#include "ChapterPlayRun.h"
#include "chapter/items/Pistol.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "platform/savefile/SaveFileLibrary.h"

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::item;
using chapter_play::level;

// Each case builds a small level from text, starts it and taps objects through ChapterPlayRun,
// then reads the outcome from VariblesGlobal, from labels and from which objects exist or are
// active. The held tool is part of that global state, so cases place a tool in the hand by
// assignment instead of picking it up. A notice on screen blocks the next one, so a case that
// expects a new notice closes the old one first. Timed effects are checked just short of their
// limit and again just past it.
const std::string kFront = "[0, 1.2, 2]";

std::string label(ChapterPlayRun& app, const std::string& path) { return app.obj(path).get<engine::Text>()->text; }

// Takes the box down without waiting out its five seconds and gives the engine a frame to finish
// removing it. With no box up it only steps. It does not touch VariblesGlobal::infoboxText, so a
// later text check proves a new notice only if the expected text differs.
void close_notice(ChapterPlayRun& app) {
  if (app.exists("infobox")) app.e->destroy(app.obj("infobox"));
  app.step();
}

TEST(ShowInfoBox, OneNoticeAtATimeForFiveSeconds) {
  ChapterPlayRun app(level(""));
  app.start();
  chapter::ShowInfoBox(*app.e, "first");
  chapter::ShowInfoBox(*app.e, "second");  // dropped: a box is up
  app.step();
  ASSERT_TRUE(app.exists("infobox"));
  EXPECT_EQ(app.obj("infobox").parent(), &app.obj("Canvas"));
  EXPECT_EQ(label(app, "infobox/infoboxText"), "first");
  // The step above has used one frame, so this reaches about 4.92 s, still inside the five
  // seconds; the next 0.2 s passes them.
  app.run_for(4.9);
  EXPECT_TRUE(app.exists("infobox"));
  app.run_for(0.2);
  EXPECT_FALSE(app.exists("infobox"));
  // A notice shown after the expiry proves that the block lifts with the box and does not outlast
  // it.
  chapter::ShowInfoBox(*app.e, "third");
  app.step();
  EXPECT_EQ(label(app, "infobox/infoboxText"), "third");
}

TEST(Consumables, ChargesDrinksAndNailsCountAndVanish) {
  ChapterPlayRun app(level(item("Battery1", "Battery", "[-0.8, 1.2, 2]") + item("Can1", "BankaEnergy", "[0, 1.2, 2]") +
                           item("Can2", "BankaEnergy", "[0.8, 1.2, 2]") + item("Nails", "Gvozi", "[0, 0.5, 2]")));
  app.start();
  // Starting from 2 tells adding a charge apart from setting the count: 2 + 1 gives 3, where a
  // plain set to one would give 1.
  VariblesGlobal::Ammo = 2;
  app.tap("Battery1");
  app.step();
  EXPECT_EQ(VariblesGlobal::Ammo, 3);
  EXPECT_EQ(label(app, "IcoBulletText"), "3");
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text2);
  EXPECT_FALSE(app.exists("Battery1"));

  // Without this the can's notice would be dropped and infoboxText would still hold the battery's
  // Text2.
  close_notice(app);
  app.tap("Can1");
  app.step();
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  // An assertion that stops the test here, because the following lines look the icon up and need
  // it to be there.
  ASSERT_TRUE(app.exists("IcoBankaEnergy"));
  EXPECT_EQ(app.obj("IcoBankaEnergy").parent(), &app.obj("Canvas"));
  EXPECT_EQ(label(app, "TextBankaEnergy"), "1");
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text57);
  app.tap("Can2");  // a notice is up: the count still rises, no second icon
  app.step();
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 2);
  EXPECT_EQ(label(app, "TextBankaEnergy"), "2");
  // A lookup by name cannot tell one icon from two, so the whole scene is walked and the matches
  // are counted.
  int icons = 0;
  app.e->for_each_object([&](engine::SceneObject& o) { icons += o.name() == "IcoBankaEnergy"; });
  EXPECT_EQ(icons, 1);

  close_notice(app);
  app.tap("Nails");
  app.step();
  EXPECT_EQ(VariblesGlobal::game2_Gvozdi, 1);
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text45);
}

TEST(Consumables, StunGunPartsGiveTheirNoticesOnceEachAndCountBehindABox) {
  ChapterPlayRun app(level(item("Part1", "PartPistol", "[-0.8, 1.2, 2]") + item("Part2", "PartPistol", "[0, 1.2, 2]") +
                           item("Part3", "PartPistol", "[0.8, 1.2, 2]")));
  app.start();
  app.tap("Part1");
  EXPECT_EQ(VariblesGlobal::PartPistol, 1);
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text9);
  app.tap("Part2");  // the first notice is still up: this one is dropped
  EXPECT_EQ(VariblesGlobal::PartPistol, 2);
  // Still the first part's text: a dropped notice must leave infoboxText alone as well as the box.
  // The count has already risen to 2, so counting does not depend on the notice.
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text9);
  close_notice(app);
  app.tap("Part3");
  EXPECT_EQ(VariblesGlobal::PartPistol, 3);
  // The box was closed before this tap, so its absence means the third part brings no notice, not
  // that one was blocked.
  EXPECT_FALSE(app.exists("infobox"));
}

TEST(Pistol, TheNoticeComesWithTheFirstTakeOnly) {
  ChapterPlayRun app(level(item("gm_Pistol", "Pistol", kFront)));
  app.start();
  // Occupies the notice slot, so that the first take happens while the pistol's own notice cannot
  // appear.
  chapter::ShowInfoBox(*app.e, "something else");
  app.tap("gm_Pistol");
  EXPECT_EQ(app.the<Pistol>().noticeShown, 1);  // set though the notice could not show
  close_notice(app);
  // Puts the pistol down through the drop icon's operation, since a second take needs it back in
  // the world.
  app.e->call_operation(*app.obj("IcoDropDown").get<engine::Behaviour>(), "ClickIco");
  app.step(2);
  // Returns it to the spot it started from, so the second tap does not depend on where the drop
  // left it.
  app.obj("gm_Pistol").set_position({0, 1.2f, 2});
  app.step();
  app.tap("gm_Pistol");
  EXPECT_EQ(VariblesGlobal::SelectObject, "Pistol");
  // No box was up before this tap, so it is noticeShown, already 1, that keeps the notice away.
  EXPECT_FALSE(app.exists("infobox"));
}

TEST(Wood, TheSawCutsTheBoardLooseOtherwiseTheNotice) {
  ChapterPlayRun app(level(item("Board", "Wood", kFront) + item("gm_wood", "WoodGM", "[0, 0.3, 3]")));
  app.start();
  // The loose board is part of the level from the start and must be hidden until the cut activates
  // it.
  EXPECT_FALSE(app.active("gm_wood"));
  app.tap("Board");
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text8);
  EXPECT_TRUE(app.exists("Board"));
  close_notice(app);
  // Writes both selection globals together, so the saw is in the hand without a pickup in the
  // level.
  VariblesGlobal::SelectObject = VariblesGlobal::SelectObjectOld = "Saw";
  app.press("Board");
  VariblesGlobal::SelectObject = "Axe";  // only the press looks at the held tool
  app.release();
  EXPECT_FALSE(app.exists("Board"));
  EXPECT_TRUE(app.active("gm_wood"));
}

TEST(ladderBroken, HammerAndNailsMendItAndNeitherIsUsedUp) {
  ChapterPlayRun app(level(item("LadderBroken", "ladderBroken", kFront) +
                           "  - name: ladderLong811u82\n    position: [0, 2, 4]\n"));
  app.start();
  // The whole ladder stands in the level but stays inactive until the mend swaps it for the broken
  // one.
  EXPECT_FALSE(app.active("ladderLong811u82"));
  VariblesGlobal::SelectObject = VariblesGlobal::SelectObjectOld = "Molotok";
  app.tap("LadderBroken");  // no nails yet
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text44);
  close_notice(app);
  // The mend needs the hammer held and the nail counter raised. With the counter at 0 the same tap
  // gave Text44; at 1 it succeeds, and the counter is still 1 afterwards.
  VariblesGlobal::game2_Gvozdi = 1;
  app.tap("LadderBroken");
  app.step();
  EXPECT_TRUE(app.active("ladderLong811u82"));
  EXPECT_FALSE(app.exists("LadderBroken"));
  EXPECT_TRUE(app.exists("SoundComplete"));
  EXPECT_EQ(VariblesGlobal::SelectObject, "Molotok");
  EXPECT_EQ(VariblesGlobal::game2_Gvozdi, 1);
}

TEST(ladder, TheClimbingCameraComesOnlyFromBelowAHeightOfThree) {
  ChapterPlayRun app(level(item("Ladder", "ladder", kFront)));
  app.start();
  app.tap("Ladder");
  ASSERT_TRUE(app.exists("CameraLaddern"));
  // The tapped ladder stands at x = 0, so -89.54 shows that the camera gets a fixed pose instead
  // of one worked out from the ladder.
  EXPECT_NEAR(app.obj("CameraLaddern").position().x, -89.54f, 1e-3);
  EXPECT_NEAR(app.obj("CameraLaddern").euler_angles().y, 90, 1e-3);
  // Removes the first camera, so that the final check speaks for the second tap alone.
  app.e->destroy(app.obj("CameraLaddern"));
  app.step();
  // Standing up on the landing (the ladder in reach below him).
  app.obj("Floor").set_position({0, 3.05f, 0});
  // 3.95 is 0.9 above the raised floor, the same offset as standing at 0.9 on the ground, and it
  // puts him past the height of three.
  app.put_player({0, 3.95f, 0});
  // The ladder is raised with him and kept 2 units ahead, so the missing camera is due to his
  // height and not to a tap out of reach.
  app.obj("Ladder").set_position({0, 3.4f, 2});
  app.step(2);
  app.tap("Ladder");
  EXPECT_FALSE(app.exists("CameraLaddern"));
}

TEST(meatbig, TheKnifeCutsThePieceUnderItEachTimeWithoutItTheNotice) {
  ChapterPlayRun app(level(item("MeatBig", "meatbig", kFront) + item("gm_meat", "meat", "[3, 0.2, 3]")));
  app.start();
  app.tap("MeatBig");
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text49);
  close_notice(app);
  VariblesGlobal::SelectObject = VariblesGlobal::SelectObjectOld = "Knife";
  for (int cut = 0; cut < 2; ++cut) {
    // Moves the piece away before each cut; otherwise the second pass would succeed on the
    // position left by the first.
    app.obj("gm_meat").set_position({3, 0.2f, 3});
    app.tap("MeatBig");
    const engine::Vec3 p = app.obj("gm_meat").position();
    // x and z come from the big piece at (0, 1.2, 2), while y stays the small piece's own 0.2: it
    // lands below the big one, not inside it.
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 0.2f, 1e-4);
    EXPECT_NEAR(p.z, 2, 1e-4);
  }
  EXPECT_TRUE(app.exists("SoundPut"));
}

TEST(RadioAchiv, EveryTapTogglesTheRadioTheFirstEarnsTheAchievementAndSaves) {
  ChapterPlayRun app(level(item("Radio", "RadioAchiv", kFront, "      - audio: {clip: radio, loop: true, length: 30, play_on_load: true}\n")));
  app.start();
  auto* sound = app.obj("Radio").get<engine::AudioSource>();
  // The clip plays on load, yet the radio must start silent. The taps switch the volume between 0
  // and 1, so volume is what tells on from off.
  EXPECT_EQ(sound->volume(), 0);
  app.tap("Radio");
  EXPECT_EQ(sound->volume(), 1);
  EXPECT_EQ(VariblesGlobal::Achievement4, 1);
  // Reads the save back from storage, since the global alone would not show that the achievement
  // was written. A missing key becomes an empty string and fails the comparison.
  auto doc = app.hub->saves().open_read("save.txt");
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(doc->read_text("Achievement4").value_or(""), "1");
  app.tap("Radio");
  EXPECT_EQ(sound->volume(), 0);
  app.tap("Radio");
  EXPECT_EQ(sound->volume(), 1);
}

// One scene and what cutting the cable there must leave behind: the values of Camera01 and
// game2_OpenDoor, and whether SoundElectricalReset appears.
struct CableCase {
  const char* scene;
  int camera01, openDoor;
  bool electrical;
};

class RedCabel : public ::testing::TestWithParam<CableCase> {};

TEST_P(RedCabel, TheCutDependsOnTheScene) {
  const CableCase c = GetParam();
  ChapterPlayRun app(level(item("Cable", "RedCabel", kFront) + "  - name: CodeDoorGreen\n    position: [4, 1, 4]\n",
                           c.scene));
  app.start(c.scene);
  // The green code door starts hidden in game2 alone, where the cut brings it back; in the other
  // scenes it is active from the start.
  EXPECT_EQ(app.active("CodeDoorGreen"), std::string(c.scene) != "game2");
  app.tap("Cable");  // no wire cutters: nothing, and no notice
  EXPECT_TRUE(app.exists("Cable"));
  EXPECT_FALSE(app.exists("infobox"));
  VariblesGlobal::SelectObject = VariblesGlobal::SelectObjectOld = "Kusachki";
  app.tap("Cable");
  app.step();
  EXPECT_FALSE(app.exists("Cable"));
  EXPECT_EQ(VariblesGlobal::Camera01, c.camera01);
  EXPECT_EQ(VariblesGlobal::game2_OpenDoor, c.openDoor);
  EXPECT_EQ(app.exists("SoundElectricalReset"), c.electrical);
  if (c.electrical) EXPECT_TRUE(app.active("CodeDoorGreen"));
}

// In game the cut sets Camera01, in game2 it opens the door with the electrical sound, and in
// final the cable just goes. The lambda names each instance after its scene, so names must be
// unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(Scenes, RedCabel,
                         ::testing::Values(CableCase{"game", 1, 0, false}, CableCase{"game2", 0, 1, true},
                                           CableCase{"final", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(trigger, PanelAtOnceSecondPanelFiveSecondsLaterCarSoundFades) {
  ChapterPlayRun app(level(R"(  - name: FinishLine
    position: [0, 1, 6]
    shape: {box: [4, 2, 1]}
    components:
      - collider: {box: [4, 2, 1], trigger: true}
      - behaviour: trigger
  - name: BMWX54
    position: [3, 0.8, 8]
    components: [{audio: {clip: car, loop: true, length: 4, play_on_load: true}}]
  - name: Finish
    components: [{canvas: {}}]
    children:
      - name: Panel
        rect: {anchor: stretch, size: [0, 0]}
        children:
          - {name: FinishText, components: [{text: {text: ""}}]}
          - {name: TextRate, components: [{text: {text: ""}}]}
          - {name: TextMain, components: [{text: {text: ""}}]}
          - {name: ImageText}
      - name: Panel2
        rect: {anchor: stretch, size: [0, 0]}
)"));
  app.start();
  // The level text declares both panels without hiding them and leaves the texts empty, so these
  // checks cover what starting the level must set up.
  EXPECT_FALSE(app.active("Panel"));
  EXPECT_FALSE(app.active("Panel2"));
  EXPECT_FALSE(app.obj("FinishLine").get<engine::Renderer>()->enabled());
  EXPECT_EQ(label(app, "FinishText"), VariblesGlobalText::Text29);
  EXPECT_EQ(label(app, "TextMain"), VariblesGlobalText::Text31);

  // The trigger box is centred on z = 6 and spans y from 0 to 2, so this places him inside it
  // without walking there.
  app.put_player({0, 0.9f, 6});
  app.step();
  EXPECT_TRUE(app.active("Panel"));
  app.run_for(0.5);
  // The volume falls by about 1 per second, so half a second leaves about 0.5; the tolerance of
  // 0.03 allows for a frame of 1/60 s, worth about 0.017.
  EXPECT_NEAR(app.obj("BMWX54").get<engine::AudioSource>()->volume(), 0.5, 0.03);
  // Brings the total to about 4.9 s, short of the second panel. The fade ended long before, and
  // the volume must rest at exactly 0 without going below.
  app.run_for(4.4);
  EXPECT_FALSE(app.active("Panel2"));
  EXPECT_EQ(app.obj("BMWX54").get<engine::AudioSource>()->volume(), 0);
  app.run_for(0.2);
  EXPECT_TRUE(app.active("Panel2"));
  EXPECT_FALSE(app.exists("ImageText"));
}

}  // namespace
