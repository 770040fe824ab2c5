// The in-game panels and HUD icons.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "ChapterPlayRun.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/actors/FixedButton.h"
#include "chapter/ui/IcoCamera.h"
#include "chapter/ui/IcoDown.h"
#include "chapter/ui/PanelSetup.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/physics/CharacterMover.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "platform/savefile/SaveFileLibrary.h"

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::level;

// Drives the panels and HUD icons mostly by calling their named operations directly, then steps
// the engine and reads labels, VariblesGlobal, the save file or the scene name. Counters and flags
// are set by assignment to reach a state quickly. Effects that appear or vanish in the scene are
// generally given a frame before they are checked, and timed ones are checked on both sides of
// their limit. One crouch case uses the real pointer, and the present icon's case uses a local
// socket to keep a network probe pending.
std::string label(ChapterPlayRun& app, const std::string& path) { return app.obj(path).get<engine::Text>()->text; }

// Finds the first component on the object whose type info lists the operation and invokes it
// there, bypassing the pointer and hit testing. Components without type info are skipped. If none
// offers the operation, the test is marked failed but carries on.
void call(ChapterPlayRun& app, const std::string& path, const char* op) {
  engine::SceneObject& o = app.obj(path);
  for (auto& c : o.components())
    if (c->info() && c->info()->op(op)) {
      app.e->call_operation(*c, op);
      return;
    }
  ADD_FAILURE() << path << " has no operation " << op;
}

TEST(PanelSetup, SensitivitySteps) {
  struct Case {
    float from;
    bool plus;
    float to;
  };
  // The scale runs in steps of 0.05 from 0.05 to 2, then jumps to 3 as its top. It is not
  // symmetric: up from 2 gives 3, but down from 3 gives 2.95. At either end a further step changes
  // nothing.
  for (const Case c : {Case{2.0f, true, 3}, Case{3, true, 3}, Case{1.95f, true, 2.0f}, Case{0.4f, true, 0.45f},
                       Case{0.05f, false, 0.05f}, Case{0.1f, false, 0.05f}, Case{3, false, 2.95f},
                       Case{0.4f, false, 0.35f}})
    EXPECT_FLOAT_EQ(c.plus ? PanelSetup::step_up(c.from) : PanelSetup::step_down(c.from), c.to)
        << c.from << (c.plus ? " +" : " -");
  // From the bottom, forty steps up walk 0.05 ... 2.00 without jumping early.
  float s = 0.05f;
  // 0.05 + 39 × 0.05 = 2.00. Repeated float additions can drift, and a value slightly too high
  // near the end would trigger the jump to 3 a step early.
  for (int i = 0; i < 39; ++i) s = PanelSetup::step_up(s);
  EXPECT_FLOAT_EQ(s, 2.0f);
  EXPECT_FLOAT_EQ(PanelSetup::step_up(s), 3);
}

TEST(PanelSetup, EachPressShowsAndSavesAndTheMenuButtonOnMainOnlyCloses) {
  ChapterPlayRun app(level(""));
  app.start();
  call(app, "Canvas/IcoSetup", "ShowSetup");
  call(app, "Canvas/IcoSetup", "ShowSetup");  // open already: no second panel
  app.step();
  int panels = 0;
  // Counts by walking the scene, because finding a panel by name would not reveal a second one.
  app.e->for_each_object([&](engine::SceneObject& o) { panels += o.name() == "PanelSetup"; });
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(label(app, "TextSensitivity"), "0.4");
  EXPECT_EQ(label(app, "TextTitleSens"), VariblesGlobalText::Text24);
  EXPECT_EQ(label(app, "MainMenuText"), VariblesGlobalText::Text31);
  call(app, "PanelSetup", "SensPlus");
  EXPECT_EQ(label(app, "TextSensitivity"), "0.45");
  // Read straight after the press with no frame between, so the operation itself must write the
  // file.
  EXPECT_EQ(app.hub->saves().open_read("save.txt")->read_text("Sensitivity").value_or(""), "0.45");
  // Two presses go from 0.45 through 0.4 to 0.35, so the saved value has to follow the latest
  // press.
  call(app, "PanelSetup", "SensMinus");
  call(app, "PanelSetup", "SensMinus");
  EXPECT_EQ(app.hub->saves().open_read("save.txt")->read_text("Sensitivity").value_or(""), "0.35");

  // In a play level the menu button loads "main" behind the loading panel.
  call(app, "PanelSetup", "ButtonMainMenu");
  // The loading panel must be there as soon as the button returns; the scene itself changes during
  // the next frame.
  EXPECT_TRUE(app.exists("PanelLoad"));
  app.step();
  EXPECT_EQ(app.e->scene_name(), "main");
}

TEST(PanelSetup, OnTheMenuSceneTheMenuButtonClosesThePanel) {
  ChapterPlayRun app;
  app.start("main");
  ASSERT_NE(chapter::spawn_on_canvas(*app.e, "UI/PanelSetup", "PanelSetup"), nullptr);
  app.step();
  // The scene name is "main" whether or not it is reloaded, so the load counter is what proves
  // that the button only closed the panel.
  const auto loads = app.e->scene_loads();
  call(app, "PanelSetup", "ButtonMainMenu");
  app.step();
  EXPECT_FALSE(app.exists("PanelSetup"));
  EXPECT_EQ(app.e->scene_loads(), loads);
}

TEST(PanelDeath, TheMenuButtonAppearsAfterFiveSeconds) {
  ChapterPlayRun app(level(""));
  app.start();
  ASSERT_NE(app.e->spawn("UI/PanelDeath", &app.obj("Canvas")), nullptr);
  app.step();
  EXPECT_EQ(label(app, "TextMainMenu"), VariblesGlobalText::Text31);
  EXPECT_FALSE(app.active("mPanelDead/MainMenu"));
  // With the step above this is about 4.92 s; the further 0.15 s brings it to about 5.07 s, just
  // past the five.
  app.run_for(4.9);
  EXPECT_FALSE(app.active("mPanelDead/MainMenu"));
  app.run_for(0.15);
  EXPECT_TRUE(app.active("mPanelDead/MainMenu"));
  call(app, "mPanelDead", "MainMenu");
  app.step();
  EXPECT_EQ(app.e->scene_name(), "main");
}

TEST(PanelSafeZoneAndAchievements, TextsTicksAndTheStorePage) {
  ChapterPlayRun app(level(R"(  - name: Achievements
    components: [{canvas: {}}, {behaviour: PanelAchievements}]
    children:
      - {name: TextAchive1, components: [{text: {text: ""}}]}
      - {name: TextAchive2, components: [{text: {text: ""}}]}
      - {name: TextAchive3, components: [{text: {text: ""}}]}
      - {name: TextAchive4, components: [{text: {text: ""}}]}
      - {name: Acheck1}
      - {name: Acheck2}
      - {name: Acheck3}
      - {name: Acheck4}
)"));
  // Set before the start, because the panel's ticks are checked right after it with no further
  // frame.
  VariblesGlobal::Achievement2 = 1;
  VariblesGlobal::Achievement4 = 1;
  app.start();
  EXPECT_EQ(label(app, "TextAchive2"), VariblesGlobalText::Text60);
  EXPECT_EQ(label(app, "TextAchive3"), VariblesGlobalText::Text59);
  // The level holds all four ticks. Those of unearned achievements are removed from the scene, not
  // just hidden, which is why existence is checked and not activity.
  EXPECT_FALSE(app.exists("Acheck1"));
  EXPECT_TRUE(app.exists("Acheck2"));
  EXPECT_FALSE(app.exists("Acheck3"));
  EXPECT_TRUE(app.exists("Acheck4"));

  ASSERT_NE(app.e->spawn("UI/PanelSafeZone", &app.obj("Canvas")), nullptr);
  app.step();
  EXPECT_EQ(label(app, "TextRateZone68"), VariblesGlobalText::Text33);
  EXPECT_EQ(label(app, "TextRateSafe"), VariblesGlobalText::Text34);
  call(app, "PanelSafeZone", "RateIt");
  // Opened links are recorded by the device object, so the test can inspect them. Exactly one is
  // required before the first entry is read.
  ASSERT_EQ(app.e->device().links_opened.size(), 1u);
  EXPECT_NE(app.e->device().links_opened[0].find(app.e->device().package_id), std::string::npos);
  call(app, "PanelSafeZone", "CloseRate");
  app.step();
  EXPECT_FALSE(app.exists("PanelSafeZone"));
}

TEST(IcoBankaEnergy, DrinkingDuringABoostDoesNothingAndTheLastDrinkTakesTheIcon) {
  ChapterPlayRun app(level(""));
  app.start();
  // Two drinks are needed: one to start the boost, and one left over to show that a press during
  // it spends nothing.
  VariblesGlobal::BankaEnergy = 2;
  chapter::spawn_on_canvas(*app.e, "UI/IcoBankaEnergy", "IcoBankaEnergy");
  app.step();
  EXPECT_EQ(label(app, "TextBankaEnergy"), "2");
  call(app, "IcoBankaEnergy", "StartEnergy");
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  EXPECT_FLOAT_EQ(VariblesGlobal::BankaEnergyTime, 60);
  app.step();
  EXPECT_TRUE(app.exists("SoundDrink"));
  call(app, "IcoBankaEnergy", "StartEnergy");  // the boost is running
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 1);
  // The boost lasts 60 s, and the extra half second makes sure it has run out. The next drink then
  // takes the count from 1 to 0, and the icon goes with it.
  app.run_for(60.5);
  call(app, "IcoBankaEnergy", "StartEnergy");
  app.step();
  EXPECT_EQ(VariblesGlobal::BankaEnergy, 0);
  EXPECT_FALSE(app.exists("IcoBankaEnergy"));
}

TEST(IcoShoot, AShotSpendsAChargeNothingWhileHiddenAndTheNoticeWhenEmpty) {
  ChapterPlayRun app(level(""));
  app.start();
  VariblesGlobal::Ammo = 1;
  // A charge is available here, so it is hiding alone that stops the shot.
  VariblesGlobal::PlayerHide = 1;
  call(app, "Canvas/IcoShoot", "Shoot");
  app.step();
  EXPECT_EQ(VariblesGlobal::Ammo, 1);
  EXPECT_FALSE(app.exists("bullet"));

  VariblesGlobal::PlayerHide = 0;
  call(app, "Canvas/IcoShoot", "Shoot");
  app.step();
  EXPECT_EQ(VariblesGlobal::Ammo, 0);
  EXPECT_EQ(label(app, "IcoBulletText"), "0");
  ASSERT_TRUE(app.exists("bullet"));
  EXPECT_TRUE(app.exists("electricsound"));
  // Taken once the bullet exists, so the distance below is measured from its own position and not
  // from the player's.
  const engine::Vec3 start = app.obj("bullet").position();
  app.run_for(0.2);
  // More than 2 units in 0.2 s means an average above 10 units per second, enough to tell flight
  // from drift.
  EXPECT_GT(app.obj("bullet").position().z, start.z + 2);  // along the view (+z)

  call(app, "Canvas/IcoShoot", "Shoot");
  app.step();
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text1);
  VariblesGlobal::PlayerHide = 1;  // hidden, not even the notice
  // The empty-gun notice from the previous shot is still up and would make the final check fail,
  // so it goes first.
  app.e->destroy(app.obj("infobox"));
  app.step();
  call(app, "Canvas/IcoShoot", "Shoot");
  app.step();
  EXPECT_FALSE(app.exists("infobox"));
}

// The crouch button reports the hold while a finger is on it, and the
// press still crouches the player.
TEST(IcoDown, TheCrouchButtonIsPressedWhileHeldAndCrouchesOnRelease) {
  ChapterPlayRun app(level(""));
  app.start();
  // Lets the player and the interface settle before the button's screen position is read.
  app.step(10);
  engine::SceneObject& button = app.obj("Canvas/icoDownUp/IcoDown");
  auto* hold = button.get<FixedButton>();
  auto* ui = button.get<engine::UIElement>();
  ASSERT_TRUE(hold && ui);
  const engine::Vec2 at = ui->screen_rect().center();
  app.e->input().set_pointer_position(at);
  app.e->input().press(engine::Key::Mouse0);
  // Holding for several frames shows that Pressed lasts, and that PositionUP stays true until the
  // finger lifts: the crouch belongs to the release.
  app.step(3);
  EXPECT_TRUE(hold->Pressed);
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  app.e->input().release(engine::Key::Mouse0);
  // The release reaches the button during this frame; before it, the hold would still be reported.
  app.step();
  EXPECT_FALSE(hold->Pressed);
  EXPECT_FALSE(VariblesGlobal::PositionUP) << "the press crouched him";
}

TEST(IcoDown, CrouchingTwiceActsOnceAndStandingLiftsThePlayer) {
  ChapterPlayRun app(level(""));
  app.start();
  app.step(10);  // settle on the floor
  auto& ico = app.the<IcoDown>();
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_FALSE(app.active("IcoUp"));
  // The standing world height of FPSimpulse, kept as the reference for both the crouch and the
  // return.
  const float drop = app.obj("FPSimpulse").position().y;
  ico.HumanDown();
  // The repeat must be ignored. If it acted again, the offset checked below would be 1.4 instead
  // of 0.7.
  ico.HumanDown();
  EXPECT_FALSE(VariblesGlobal::PositionUP);
  // Crouched to the height the rig's mover gives the reach check.
  auto* mover = app.obj("FPSController").get<engine::CharacterMover>();
  EXPECT_FLOAT_EQ(mover->height, mover->crouch_height);
  EXPECT_NEAR(app.obj("FPSimpulse").position().y, drop + 0.7f, 1e-4);
  EXPECT_TRUE(app.active("IcoUp"));
  EXPECT_FALSE(app.active("IcoDown"));
  // Read while crouched, because standing up raises the controller by 1 from here.
  const float y = app.obj("FPSController").position().y;
  ico.HumanUp();
  EXPECT_NEAR(app.obj("FPSController").position().y, y + 1, 1e-4);
  // The standing offset must come back once he is up, with the 0.7 undone. Subtracting y from the
  // earlier height works because crouching is expected to leave the controller where it was.
  EXPECT_NEAR(app.obj("FPSimpulse").position().y - app.obj("FPSController").position().y, drop - y, 1e-4);
  EXPECT_FLOAT_EQ(app.obj("FPSController").get<engine::CharacterMover>()->height, 1.8f);
  EXPECT_TRUE(VariblesGlobal::PositionUP);
  EXPECT_TRUE(app.obj("FPSController").get<engine::CharacterMover>()->collider_enabled);
}

TEST(IcoCamera, BreathesBetween140And180) {
  ChapterPlayRun app(level("  - name: Cam\n    components: [{canvas: {}}]\n    children:\n"
                           "      - {name: IcoCamera, rect: {size: [140, 140]}, components: [{behaviour: IcoCamera}]}\n"));
  app.start();
  auto& ico = app.the<IcoCamera>();
  // Starting values outside the expected range, so the first sampled size replaces both.
  float lo = 1e9f, hi = 0;
  // 240 frames are about four seconds, which must be long enough for the size to reach both ends.
  for (int i = 0; i < 240; ++i) {
    app.step();
    lo = std::min(lo, ico.iconSize);
    hi = std::max(hi, ico.iconSize);
  }
  // The bounds allow a small overshoot, since the size moves in per-frame steps and may pass 140
  // or 180 slightly before turning back.
  EXPECT_GE(lo, 139);
  EXPECT_LT(lo, 141.5f);
  EXPECT_GE(hi, 179.9f);
  EXPECT_LT(hi, 182);
}

// A loopback port that takes connections into its backlog and never
// answers: a probe to it stays in flight.
class SilentPort {
 public:
  // The address is zeroed, so it asks for port 0 and the system picks a free one; getsockname then
  // reports which. After listen the kernel completes incoming connections by itself, and as
  // nothing accepts or answers them, a client connects and then waits.
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 4) != 0) ADD_FAILURE();
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  // Closing the socket ends the silence, so this object must outlive the app that is probing it.
  ~SilentPort() { ::close(fd_); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(IcoPresent, OfflineAtTheStartTheIconGoesAndAfterAPaidRewardToo) {
  {
    // The second argument puts this run offline. The enclosing block destroys it before the online
    // run begins.
    ChapterPlayRun app(level(""), false);
    app.start();
    app.step(5);
    EXPECT_FALSE(app.exists("IcoPresent"));
  }
  // Declared before the app and so destroyed after it, which keeps the port open for the app's
  // whole life.
  SilentPort port;
  ChapterPlayRun app(level(""), true);
  // Must come before the start, so that the probe made there goes to the silent port.
  app.hub->config().set_override("probe.url", port.url());
  app.start();
  // About half a second in which an answered or refused probe could have settled the icon's fate;
  // with the probe pending it has to stay.
  app.step(30);
  ASSERT_TRUE(app.exists("IcoPresent"));  // the probe is still waiting
  call(app, "Canvas/IcoPresent", "ShowRewad");
  EXPECT_TRUE(VariblesGlobal::ShowADrewad);
  // Stands in for the advertisement side: the button has raised the request flag, and this reports
  // the reward as shown, after which the icon has two frames to go.
  VariblesGlobal::ADrewadShowed = 1;
  app.step();
  app.step();
  EXPECT_FALSE(app.exists("IcoPresent"));
}

}  // namespace
