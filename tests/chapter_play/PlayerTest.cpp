// The player behaviour (hand, put-down, used-up items, energy drink, blood
// and crouch icons), the hiding places, the look and the touch area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChapterPlayRun.h"
#include "chapter/actors/CameraHide.h"
#include "chapter/actors/FixedTouchField.h"
#include "chapter/actors/MeHuman.h"
#include "chapter/actors/MouseLook.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowMe.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::item;
using chapter_play::level;
using engine::Vec3;

// Compares each component to within 1e-4, so positions that come out of transform arithmetic need
// not match bit for bit. A failure names the axis but reports this helper's line, so look at the
// test name to find the caller.
void expect_near(Vec3 have, Vec3 want) {
  EXPECT_NEAR(have.x, want.x, 1e-4);
  EXPECT_NEAR(have.y, want.y, 1e-4);
  EXPECT_NEAR(have.z, want.z, 1e-4);
}

// Dereferences both the object and its Animator unchecked, so the rig must hold FPSHand2. It is
// also used while the hand is inactive: the pose can be read whether or not the hand is shown.
engine::Animator& hand(ChapterPlayRun& app) { return *app.obj("FPSHand2").get<engine::Animator>(); }

TEST(MeHuman, FirstFrameHidesTheHandAndIconsAndSetsThePistolPose) {
  ChapterPlayRun app(level(""));
  app.start();
  for (const char* o : {"FPSHand2", "IcoShoot", "IcoDropDown", "IcoBullet", "CanvasBlood", "FPS_axe", "FPS_wheel"})
    EXPECT_FALSE(app.active(o)) << o;
  // The crouch icon is the exception among the HUD objects here: it shows from the start, until
  // tCanvasUpDown hides it.
  EXPECT_TRUE(app.active("icoDownUp"));
  EXPECT_TRUE(hand(app).get_bool("pistol"));
  EXPECT_FALSE(app.logged("MeHuman in"));  // every object of the rig and HUD was found
}

// Follows a swap of held items: taking the second must put the first back into the world and show
// the new one in the hand, without the drop icon being pressed.
TEST(MeHuman, TakingTheSawWhileHoldingTheAxePutsTheAxeDownWithTheSound) {
  ChapterPlayRun app(level(item("gm_axe", "Axe", "[-0.6, 1.2, 2]") + item("gm_Saw", "Saw", "[0.6, 1.2, 2]")));
  app.start();
  app.tap("gm_axe");
  app.step();
  EXPECT_TRUE(app.active("FPS_axe"));
  EXPECT_FALSE(app.active("gm_axe"));
  // The axe is held in the saw's pose, so the swap below has to end with "sawpos" still set rather
  // than cleared along with the axe.
  EXPECT_TRUE(hand(app).get_bool("sawpos"));

  app.press("gm_Saw");
  app.release();  // the saw is taken; the player behaviour handles the axe in this same frame
  EXPECT_TRUE(app.exists("SoundPut"));
  EXPECT_TRUE(app.active("gm_axe"));
  // The axe lands 0.6 along x from the drop point, unlike the pistol and the meat, which are
  // expected exactly on it.
  expect_near(app.obj("gm_axe").position(), app.obj("FPSimpulse").position() + Vec3{0.6f, 0, 0});
  EXPECT_FALSE(app.active("FPS_axe"));
  app.step();
  EXPECT_TRUE(app.active("FPS_saw"));
  EXPECT_TRUE(app.active("FPSHand2"));
  EXPECT_TRUE(hand(app).get_bool("sawpos"));
  EXPECT_FALSE(hand(app).get_bool("pistol"));
  EXPECT_EQ(VariblesGlobal::SelectObjectOld, "Saw");
}

TEST(MeHuman, TheDropIconPutsTheItemDownAndDoesNothingWithEmptyHands) {
  ChapterPlayRun app(level(item("gm_Pistol", "Pistol", "[0, 1.2, 2]")));
  app.start();
  // Ammo is set before the pistol is taken, so the bullet text must come from this value: 4 shows
  // as "4".
  VariblesGlobal::Ammo = 4;
  app.tap("gm_Pistol");
  app.step();
  EXPECT_TRUE(app.active("IcoShoot"));
  EXPECT_TRUE(app.active("IcoBullet"));
  EXPECT_EQ(app.obj("IcoBulletText").get<engine::Text>()->text, "4");
  EXPECT_TRUE(hand(app).get_bool("pistol"));

  // Calls the icon's operation by name instead of tapping the screen, so the test does not depend
  // on where the icon is drawn.
  app.e->call_operation(*app.obj("IcoDropDown").get<engine::Behaviour>(), "ClickIco");
  app.step();
  EXPECT_TRUE(app.active("gm_Pistol"));
  expect_near(app.obj("gm_Pistol").position(), app.obj("FPSimpulse").position());
  for (const char* o : {"FPSHand2", "FPS_pistol", "IcoShoot", "IcoBullet", "IcoDropDown"}) EXPECT_FALSE(app.active(o)) << o;
  // The request must be used up by the drop. Together with the empty pose below, this shows that
  // the hand is back in its empty state before the second press.
  EXPECT_EQ(VariblesGlobal::ActionDropDown, 0);
  EXPECT_EQ(app.the<MeHuman>().currentPose, "");

  // Empty hands: the press changes nothing that shows.
  const Vec3 where = app.obj("gm_Pistol").position();
  app.e->call_operation(*app.obj("IcoDropDown").get<engine::Behaviour>(), "ClickIco");
  // Two steps, so that a late reaction to the press would show as well.
  app.step(2);
  EXPECT_TRUE(app.active("gm_Pistol"));
  expect_near(app.obj("gm_Pistol").position(), where);
  EXPECT_FALSE(app.active("FPSHand2"));
}

// Using an item up differs from dropping it in one visible way: the hand empties in both cases,
// but here the item in the world must stay inactive.
TEST(MeHuman, AFittedWheelIsUsedUpNotPutDown) {
  // The car's own wheel starts inactive. Its becoming active is what tells the player behaviour
  // that the held wheel has been fitted.
  ChapterPlayRun app(level(item("gm_wheel1", "wheel1", "[0, 1.2, 2]") +
                           "  - name: NormalCar1_FrontLeftWheel\n    active: false\n    position: [5, 0.4, 5]\n"));
  app.start();
  app.tap("gm_wheel1");
  app.step();
  EXPECT_TRUE(app.active("FPS_wheel"));
  app.obj("NormalCar1_FrontLeftWheel").set_active(true);  // the car fits it
  app.step(3);
  EXPECT_EQ(VariblesGlobal::SelectObject, "");
  EXPECT_FALSE(app.active("FPS_wheel"));
  EXPECT_FALSE(app.active("gm_wheel1"));
  EXPECT_FALSE(app.active("IcoDropDown"));
}

TEST(MeHuman, HeldMeatWaitsHiddenAtItsStartAndIsPutDownAtTheDropPoint) {
  ChapterPlayRun app(level(item("gm_meat", "meat", "[0, 1.2, 2]")));
  app.start();
  // The start point is far from (0, 1.2, 2), where the meat is taken, so finding it at (7, 0.5, 9)
  // proves that it was moved and not just hidden in place.
  VariblesGlobal::game2_meatCoor = {7, 0.5, 9};
  app.tap("gm_meat");
  app.step();
  EXPECT_FALSE(app.active("gm_meat"));
  expect_near(app.obj("gm_meat").position(), {7, 0.5, 9});
  EXPECT_TRUE(app.active("FPS_meat"));
  app.e->call_operation(*app.obj("IcoDropDown").get<engine::Behaviour>(), "ClickIco");
  app.step();
  EXPECT_TRUE(app.active("gm_meat"));
  // The drop has to bring the meat back from its hidden place; merely activating it would leave it
  // at (7, 0.5, 9).
  expect_near(app.obj("gm_meat").position(), app.obj("FPSimpulse").position());
}

TEST(MeHuman, TheHeldNoteShowsTheDoorCode) {
  ChapterPlayRun app(level(item("gm_tabcode", "tabcode", "[0, 1.2, 2]")));
  app.start();
  VariblesGlobal::CODEnumberGenerate = "4071";
  app.tap("gm_tabcode");
  app.step();
  // The item is set up as "tabcode" but is held under the name "Code"; code that asks what is in
  // the hand must compare with the latter.
  EXPECT_EQ(VariblesGlobal::SelectObject, "Code");
  EXPECT_EQ(app.obj("FPS_textcode").get<engine::TextMesh>()->text, "4071");
  EXPECT_TRUE(hand(app).get_bool("keypos"));
}

TEST(MeHuman, AnEnergyDrinkOfSixtySecondsGivesTheBonusForFiftyEight) {
  ChapterPlayRun app(level(""));
  app.start();
  // The bonus ends when 2 s of the drink are left. The checks fall at 1 s, 57.9 s (still 2), 58.1
  // s (gone) and 61.1 s, when the 60 s have run out.
  VariblesGlobal::BankaEnergyTime = 60;
  app.run_for(1);
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 2);
  app.run_for(56.9);
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 2);
  app.run_for(0.2);  // past 58 s
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 0);
  app.run_for(3);
  // At most 0 rather than exactly 0, because the last frame's subtraction may carry the time below
  // zero.
  EXPECT_LE(VariblesGlobal::BankaEnergyTime, 0);
  EXPECT_EQ(VariblesGlobal::EnergySpeed, 0);
}

TEST(MeHuman, BloodOverlayAndCrouchIconFollowTheirFlags) {
  ChapterPlayRun app(level(""));
  app.start();
  VariblesGlobal::tCanvasBlood = 1;
  // The two flags work in opposite senses: 1 shows the blood overlay, while 1 hides the crouch
  // icon.
  VariblesGlobal::tCanvasUpDown = 1;
  app.step();
  EXPECT_TRUE(app.active("CanvasBlood"));
  EXPECT_FALSE(app.active("icoDownUp"));
  VariblesGlobal::tCanvasBlood = 0;
  VariblesGlobal::tCanvasUpDown = 0;
  app.step();
  EXPECT_FALSE(app.active("CanvasBlood"));
  EXPECT_TRUE(app.active("icoDownUp"));
}

// ------------------------------------------------------------ hiding places

std::string cabinet(bool callGrandma = false) {
  // Returns a scene fragment to append inside level(); its indentation is part of the YAML and
  // must match the other objects there. The collider has the size of the visible box, so a tap on
  // what is seen hits it.
  return std::string("  - name: Cabinet\n    position: [0, 1, 2.5]\n    shape: {box: [1, 2, 0.6], color: \"#6a4a30\"}\n") +
         "    components:\n      - collider: {box: [1, 2, 0.6]}\n      - camera: {fov: 60, depth: 1}\n" +
         "      - behaviour: CameraHide\n        fields: {CallGrandMA: " + (callGrandma ? "true" : "false") + "}\n";
}

TEST(CameraHide, ATapHidesThePlayerAndTheButtonLetsHimOut) {
  ChapterPlayRun app(level(cabinet()));
  app.start();
  auto* cam = app.obj("Cabinet").get<engine::Camera>();
  EXPECT_FALSE(cam->enabled());
  // Remembered to show that hiding switches the view to the cabinet's camera and leaves the body
  // where it stood.
  const Vec3 body = app.obj("FPSController").position();

  app.tap("Cabinet");
  EXPECT_EQ(VariblesGlobal::PlayerHide, 1);
  EXPECT_TRUE(cam->enabled());
  EXPECT_TRUE(app.exists("SoundCabinet"));
  ASSERT_TRUE(app.exists("icoShowMe"));
  EXPECT_EQ(app.obj("icoShowMe").parent(), &app.obj("Canvas"));
  // The button must hold this cabinet's camera, as that is the one to be switched off when the
  // player comes out.
  EXPECT_EQ(app.obj("icoShowMe").get<ShowMe>()->Cam.get(), cam);
  expect_near(app.obj("FPSController").position(), body);

  app.e->call_operation(*app.obj("icoShowMe").get<ShowMe>(), "ShowMePls");
  app.step();
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_FALSE(cam->enabled());
  EXPECT_FALSE(app.exists("icoShowMe"));
}

TEST(CameraHide, SeenByAGrandparentTheTapShowsTheNoticeAndALongPressDoesNothing) {
  ChapterPlayRun app(level(cabinet()));
  app.start();
  VariblesGlobal::MaSee = 1;
  app.tap("Cabinet");
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  ASSERT_TRUE(app.exists("infobox"));
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text4);

  // Sight is cleared first, so the length of the press is the one reason left for the cabinet to
  // refuse.
  VariblesGlobal::MaSee = 0;
  app.tap("Cabinet", 20);
  EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
  EXPECT_FALSE(app.exists("icoShowMe"));
  // The dog's sight does not keep the player out.
  VariblesGlobal::DogSee = 1;
  app.tap("Cabinet");
  EXPECT_EQ(VariblesGlobal::PlayerHide, 1);
}

// ------------------------------------------------------------ looking

TEST(MouseLook, SensitivityScalesTheTurnAndThePitchStopsAtItsLimits) {
  ChapterPlayRun app(level(""));
  app.start();
  engine::SceneObject& body = app.obj("FPSController");
  engine::SceneObject& head = app.obj("FPSController/FirstPersonCharacter");
  chapter::MouseLook look;
  // This look is the test's own and is driven by hand. No frame is stepped after this, so the
  // player's own behaviours do not turn the body in between.
  look.Init(body, head);
  VariblesGlobal::Sensitivity = 0.5f;
  look.LookAxis = {20, 0};
  // The turn is the axis times the sensitivity: 20 * 0.5 = 10 degrees.
  look.LookRotation(body, head, app.e->input(), chapter_play::kDt);
  EXPECT_NEAR(body.local_euler_angles().y, 10, 1e-3);
  // Looking up in steps of 20 degrees stops straight up; down, straight down.
  auto pitch = [&] { return std::remainder(head.local_euler_angles().x, 360.0f); };
  for (int i = 0; i < 8; ++i) {
    look.LookAxis = {0, 40};
    look.LookRotation(body, head, app.e->input(), chapter_play::kDt);
  }
  // Eight steps of 20 degrees would make 160 without the limit. The remainder turns an angle
  // reported as 270 into -90, so both limits can be compared with their sign.
  EXPECT_NEAR(pitch(), -90, 0.05);
  // From -90, nine steps are enough to reach the lower limit; the sixteen would end at 230 if
  // nothing held the pitch.
  for (int i = 0; i < 16; ++i) {
    look.LookAxis = {0, -40};
    look.LookRotation(body, head, app.e->input(), chapter_play::kDt);
  }
  EXPECT_NEAR(pitch(), 90, 0.05);

  VariblesGlobal::MouseLookControll = false;
  // With the control switched off this axis must be ignored; otherwise the heading would go from
  // 10 to 30.
  look.LookAxis = {40, 0};
  look.LookRotation(body, head, app.e->input(), chapter_play::kDt);
  EXPECT_NEAR(body.local_euler_angles().y, 10, 1e-3);
}

TEST(FixedTouchField, ADragOnTheAreaReportsThePointerMovementEachFrame) {
  ChapterPlayRun app(level(""));
  app.start();
  auto& field = app.the<FixedTouchField>();
  // The pointer is placed before the press, so the drag begins at (900, 500) and the jump to that
  // point is not part of it.
  app.e->input().set_pointer_position({900, 500});
  app.e->input().press(engine::Key::Mouse0);
  app.step();
  EXPECT_TRUE(field.Pressed);
  app.e->input().set_pointer_position({930, 490});
  app.step();
  EXPECT_FLOAT_EQ(field.TouchDist.x, 30);
  EXPECT_FLOAT_EQ(field.TouchDist.y, -10);
  // The pointer rests in this frame. TouchDist is the movement since the frame before, not the
  // distance from where the drag began, so it falls back to 0.
  app.step();
  EXPECT_FLOAT_EQ(field.TouchDist.x, 0);
  app.e->input().release(engine::Key::Mouse0);
  app.step();
  EXPECT_FALSE(field.Pressed);
  EXPECT_FLOAT_EQ(field.TouchDist.x, 0);
}

}  // namespace

namespace {

TEST(PlayerMover, WalksAtItsSpeedFasterWithTheDrinkAndNotWhileHidden) {
  struct Case {
    float energy;
    int hidden;
    float metres;
  };
  // The drink's bonus is added to the walking speed: 3 + 2 = 5 metres in the second. Hiding stops
  // the walk even though the axis stays pushed. A new run for each case starts the body from the
  // same place.
  for (const Case c : {Case{0, 0, 3}, Case{2, 0, 5}, Case{0, 1, 0}}) {
    ChapterPlayRun app(level(""));
    app.start();
    app.step(20);  // settle on the floor
    VariblesGlobal::EnergySpeed = c.energy;
    VariblesGlobal::PlayerHide = c.hidden;
    const float z = app.obj("FPSController").position().z;
    app.e->input().set_axis("Vertical", 1);
    app.run_for(1);
    EXPECT_NEAR(app.obj("FPSController").position().z - z, c.metres, 0.1) << c.energy << " " << c.hidden;
  }
}

}  // namespace

namespace {

// The look keeps a heading of its own, so a turn made by other code has to be taken over.
// Otherwise the next frames would turn the body back.
TEST(PlayerMover, ABodyTurnedFromOutsideKeepsItsHeadingAndLooksOnFromThere) {
  ChapterPlayRun app(level(""));
  app.start();
  engine::SceneObject& body = app.obj("FPSController");
  body.set_euler_angles({0, 90, 0});  // a respawn facing east
  app.step(3);
  EXPECT_NEAR(body.euler_angles().y, 90, 1e-3);
  VariblesGlobal::Sensitivity = 1;
  // At sensitivity 1 the 2 units are 2 degrees, added to the new heading: 90 + 2 = 92. A look
  // still working from the old heading would not end there.
  app.e->input().set_axis("Mouse X", 1);  // 2 look units a frame
  app.step();
  EXPECT_NEAR(body.euler_angles().y, 92, 1e-3);
}

}  // namespace
