// The chapter game's flow: the level start's resets, door code, random
// placement, mode icon and barks; the mode screen; the chapter choice; the
// start menu's first and later showings; the chapter-title curtain.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "ChapterRun.h"
#include "chapter/flow/CanvasBlack.h"
#include "chapter/flow/GameLoad.h"
#include "chapter/flow/StartUiMain.h"
#include "chapter/flow/pregame.h"
#include "chapter/flow/selectchapter.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"

using V = VariblesGlobal;
using engine::Vec3;

namespace {

// Length of one simulated frame in seconds. The waits below are turned into whole frames of this
// length, so 14.9 s is 894 steps.
constexpr float k_dt = 1.0f / 60;

// Prefabs that the code under test creates by path. SetUp registers them before a scene is loaded,
// and the tests then look for the new objects by the names given here.
constexpr const char* k_templates[] = {
    "template: UI/PanelLoad\nobject: {name: PanelLoad}\n",
    "template: UI/icoGhost\nobject: {name: icoGhost}\n",
    "template: UI/icoDevil\nobject: {name: icoDevil}\n",
    "template: UI/IcoChick\nobject: {name: IcoChick}\n",
    "template: UI/Chapter1\nobject: {name: Chapter1}\n",
    "template: sound/soundDogVoice\nobject: {name: soundDogVoice}\n",
};

// A play level with the level start, two markers for each item but the
// wheel, which has none.
std::string play_level(const std::string& name) {
  // The key, screwdriver and kusachki items start at the origin, where no marker stands, so an
  // item that was not moved cannot pass for a placed one. The wheel starts at (9, 9, 9) for the
  // same reason: staying there is its expected result.
  std::string s = "scene: " + name + R"(
objects:
  - name: Level
    components: [{behaviour: GameLoad}]
  - name: Canvas
    components: [{canvas: {}}]
  - name: PanelBlock
  - name: CameraFPS
    components: [{camera: {}}]
  - name: textcode
    components: [{text_mesh: {text: "0000"}}]
  - {name: gm_meat, position: [4, 0.5, 4]}
  - {name: DogGrandPa, position: [-7, 0, 3]}
  - {name: gm_KeyGreen, position: [0, 0, 0]}
  - {name: gm_KeyRed, position: [0, 0, 0]}
  - {name: gm_screwdriver, position: [0, 0, 0]}
  - {name: gm_kusachki, position: [0, 0, 0]}
  - {name: gm_wheel1, position: [9, 9, 9]}
)";
  // The order matters: the placement test works out each item's marker positions from its index in
  // this list.
  const char* tags[] = {"GreenKey", "RedKey", "SpawnScrewdriver", "Kusachki"};
  int i = 0;
  for (const char* t : tags) {
    for (int k = 0; k < 2; ++k) {
      // The counter runs on across the tags while k restarts, so each marker has its own x.
      // RedKey, the second tag, gets M3 at (3, 1, 0) and M4 at (4, 1, 10).
      ++i;
      s += "  - {name: M" + std::to_string(i) + ", tag: " + t + ", position: [" + std::to_string(i) + ", 1, " +
           std::to_string(k * 10) + "]}\n";
    }
  }
  return s;
}

// Shared set-up for the flow tests. A test adds its scenes, starts a run, loads a scene and then
// steps frames. Tests that must set globals or the screen size first call new_run and
// load_scene_now themselves, and write the values between the two calls.
class Flow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* t : k_templates) ASSERT_TRUE(run.content->add_template_text(t, "t.yaml"));
  }
  // The scene must already have been added under this name. No frame is stepped here, so callers
  // run frames(1) before they check what the start code did.
  engine::Engine& go(const std::string& scene) {
    engine::Engine& e = run.new_run();
    e.load_scene_now(scene);
    return e;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) run.run->step(k_dt);
  }
  // Rounds to the nearest frame rather than cutting off, because a quotient such as 0.2 / k_dt can
  // land just under 12 in floating point and lose a frame.
  void seconds(float s) { frames(static_cast<int>(std::lround(s / k_dt))); }

  // Scenes and templates added here stay available after new_run, so a test can add a scene once
  // and start several runs on it.
  chapter_test::ChapterRun run;
};

TEST_F(Flow, LevelStartResetsTheLevelAndKeepsTheRun) {
  run.add_scene(play_level("game"), "game.yaml");
  engine::Engine& e = run.new_run();
  // Per-level values left over from an earlier level...
  V::PlayerHide = V::Death = V::Ammo = V::BankaEnergy = 1;
  V::EnergySpeed = 2;
  V::game2_OpenDoor = V::game2_PosGrandPA = V::Wrench = V::Wrench2 = V::Wrench3 = V::Wrench4 = 1;
  V::carKluch = V::game2_Gvozdi = V::carKoleso = V::carBenzin = 1;
  V::PauseGame = true;
  V::SelectObject = "Axe";
  V::SelectObjectOld = "Saw";
  // ...and values of the whole run.
  V::PartPistol = 2;
  V::Camera01 = 1;
  V::CODEnumber = "12";
  V::CODEnumberGenerateOpen = "OPEN";
  V::SpeedKick = 500;
  V::Achievement3 = 1;
  V::Level = 2;
  e.load_scene_now("game");
  frames(1);
  // The list holds copies taken after the frame. A failure therefore prints the wrong value but
  // not which variable held it; the order here is the only clue.
  for (int v : {V::PlayerHide, V::Death, V::Ammo, V::BankaEnergy, V::game2_OpenDoor, V::game2_PosGrandPA, V::Wrench,
                V::Wrench2, V::Wrench3, V::Wrench4, V::carKluch, V::game2_Gvozdi, V::carKoleso, V::carBenzin})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(V::EnergySpeed, 0);
  EXPECT_FALSE(V::PauseGame);
  EXPECT_EQ(V::SelectObject, "");
  EXPECT_EQ(V::SelectObjectOld, "");
  EXPECT_EQ(V::PartPistol, 2);
  EXPECT_EQ(V::Camera01, 1);
  EXPECT_EQ(V::CODEnumber, "12");
  EXPECT_EQ(V::CODEnumberGenerateOpen, "OPEN");
  // 500 is none of the forces the mode test expects (350, 750, 250), so a level start that wrote
  // one of those in this mode would be caught.
  EXPECT_EQ(V::SpeedKick, 500);  // Classic keeps the kick
  EXPECT_EQ(V::Achievement3, 1);
  EXPECT_EQ(V::Level, 2);
  EXPECT_TRUE(V::ShowADinter);
  EXPECT_EQ(e.find("PanelBlock"), nullptr);  // gone outside "game2"
  EXPECT_TRUE(e.find("CameraFPS")->get<engine::Camera>()->enabled());

  // The code is on the note.
  ASSERT_EQ(V::CODEnumberGenerate.size(), 4u);
  EXPECT_EQ(e.find("textcode")->get<engine::TextMesh>()->text, V::CODEnumberGenerate);
}

TEST_F(Flow, DoorCodeIsFourDigitsFrom1001To9998) {
  run.add_scene(play_level("game"), "game.yaml");
  engine::Engine& e = go("game");
  frames(1);
  GameLoad* load = e.find("Level")->get<GameLoad>();
  // Both start outside the range of four-digit codes on the wrong side, so the first draw replaces
  // them both.
  int lo = 100000, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    int n = load->RandomNumber(GameLoad::k_code_min, GameLoad::k_code_max);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
  }
  EXPECT_EQ(lo, 1001);
  EXPECT_EQ(hi, 9998);  // 9999 is never drawn
  // The range's ends, as the engine's integer range gives them.
  EXPECT_EQ(load->RandomNumber(5, 6), 5);
}

TEST_F(Flow, ItemsGoToOneOfTheirMarkersAndTheMarkersGo) {
  run.add_scene(play_level("game"), "game.yaml");
  engine::Engine& e = go("game");
  frames(1);
  // Same order as the tags in play_level, which the index arithmetic below depends on.
  const char* items[] = {"gm_KeyGreen", "gm_KeyRed", "gm_screwdriver", "gm_kusachki"};
  for (int k = 0; k < 4; ++k) {
    Vec3 p = e.find(items[k])->position();
    // Item k owns markers 2k+1 and 2k+2. For the screwdriver, k = 2, so it must be at (5, 1, 0) or
    // (6, 1, 10). The choice is random, so either passes.
    int a = 2 * k + 1;
    bool on_marker = distance(p, Vec3{float(a), 1, 0}) < 1e-4f || distance(p, Vec3{float(a + 1), 1, 10}) < 1e-4f;
    EXPECT_TRUE(on_marker) << items[k];
  }
  EXPECT_TRUE(e.find_all_with_tag("GreenKey").empty());
  EXPECT_TRUE(e.find_all_with_tag("Kusachki").empty());
  // No wheel marker: the wheel stays, with one log line.
  EXPECT_NEAR(distance(e.find("gm_wheel1")->position(), Vec3{9, 9, 9}), 0, 1e-4f);
  // The message is matched as part of a line, so text around it may change, but rewording this
  // phrase in GameLoad makes the count 0.
  int lines = 0;
  for (const auto& l : e.log().lines())
    if (l.find("no marker tagged \"SpawnWheel\"") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(Flow, ModeIconAndKickForce) {
  // One row per mode. A null icon means that none of the three icons may appear; mode 7 covers a
  // value outside the known modes.
  struct Case {
    int mode;
    const char* icon;
    float kick;
  };
  const Case cases[] = {{0, "icoGhost", 350}, {1, nullptr, 350}, {2, "icoDevil", 750}, {3, "IcoChick", 250},
                        {7, nullptr, 350}};
  run.add_scene(play_level("game"), "game.yaml");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A fresh run for each row keeps the icon and the kick force of one mode from reaching the
    // next. The mode is set before the load because the level start acts on it.
    engine::Engine& e = run.new_run();
    V::GameMode = c.mode;
    e.load_scene_now("game");
    frames(1);
    EXPECT_FLOAT_EQ(V::SpeedKick, c.kick);
    for (const char* icon : {"icoGhost", "icoDevil", "IcoChick"}) {
      engine::SceneObject* o = e.find(icon);
      // The null test must come first, since building a std::string from a null pointer is
      // undefined. The comparison is by content, not by pointer.
      bool expected = c.icon && std::string(c.icon) == icon;
      EXPECT_EQ(o != nullptr, expected) << icon;
      if (o) EXPECT_EQ(o->parent(), e.find("Canvas"));
    }
  }
}

TEST_F(Flow, DogBarksAt15And38SecondsOfEveryFiftyInGame2Only) {
  run.add_scene(play_level("game2"), "game2.yaml");
  run.add_scene(play_level("game"), "game.yaml");
  engine::Engine& e = go("game2");
  frames(1);
  EXPECT_NEAR(distance(V::game2_meatCoor, Vec3{4, 0.5f, 4}), 0, 1e-4f);
  EXPECT_NE(e.find("PanelBlock"), nullptr);
  // Counts the sound objects present in the scene, so the total grows with each bark only while
  // earlier ones are still there.
  auto barks = [&] {
    int n = 0;
    e.for_each_object([&](engine::SceneObject& o) { n += o.name() == "soundDogVoice"; });
    return n;
  };
  // The waits stop about 0.1 s on either side of each bark. They are due at 15 and 38 s, then at
  // 65 and 88 s in the second round of fifty. The extra first frame is well inside that margin.
  seconds(14.9f);
  EXPECT_EQ(barks(), 0);
  seconds(0.2f);
  EXPECT_EQ(barks(), 1);
  EXPECT_NEAR(distance(e.find("soundDogVoice")->position(), Vec3{-7, 0, 3}), 0, 1e-4f);
  seconds(22.8f);  // 37.9
  EXPECT_EQ(barks(), 1);
  seconds(0.2f);
  EXPECT_EQ(barks(), 2);
  seconds(26.8f);  // 64.9
  EXPECT_EQ(barks(), 2);
  seconds(0.2f);
  EXPECT_EQ(barks(), 3);
  seconds(23.0f);  // 88.1
  EXPECT_EQ(barks(), 4);

  engine::Engine& e2 = go("game");
  // Long enough to pass both bark times, 15 and 38 s. The count is written out again because the
  // lambda above is bound to the first run's engine.
  seconds(40);
  int n = 0;
  e2.for_each_object([&](engine::SceneObject& o) { n += o.name() == "soundDogVoice"; });
  EXPECT_EQ(n, 0);
}

// Classic carries the tick in the scene itself, and the two fields name the sprites for a chosen
// and an unchosen mode. The test reads the children by these names.
constexpr const char* k_pregame = R"(scene: pre-game
objects:
  - name: VariblesGlobalText
    components: [{behaviour: VariblesGlobalText}]
  - name: Modes
    components: [{behaviour: pregame, fields: {ImgCheck: tick, ImgUnCheck: blank}}]
  - name: Canvas
    components: [{canvas: {}}]
    children:
      - {name: Ghost, components: [{image: {sprite: blank}}]}
      - {name: Easy, components: [{image: {sprite: blank}}]}
      - {name: Classic, components: [{image: {sprite: tick}}]}
      - {name: Hard, components: [{image: {sprite: blank}}]}
      - {name: TextGhost, components: [{text: {}}]}
      - {name: TextEasy, components: [{text: {}}]}
      - {name: TextClassic, components: [{text: {}}]}
      - {name: TextHard, components: [{text: {}}]}
      - {name: TextStart, components: [{text: {}}]}
      - {name: TextDesc, components: [{text: {}}]}
      - {name: TextTitle, components: [{text: {}}]}
)";

TEST_F(Flow, ModeScreenStartsInClassicAndTicksTheChoice) {
  run.add_scene(k_pregame, "pregame.yaml");
  run.add_scene("scene: story\nobjects: []\n", "story.yaml");
  engine::Engine& e = run.new_run();
  // Any value but 1 will do: it shows that the screen itself sets Classic instead of keeping the
  // mode it was given.
  V::GameMode = 2;
  e.load_scene_now("pre-game");
  frames(1);
  EXPECT_EQ(V::GameMode, 1);
  auto text = [&](const char* n) { return e.find(n)->get<engine::Text>()->text; };
  EXPECT_EQ(text("TextDesc"), VariblesGlobalText::Text41);
  EXPECT_EQ(text("TextGhost"), VariblesGlobalText::Text37);
  pregame* p = e.find("Modes")->get<pregame>();
  // Two choices in a row, so that the checks on the sprites also show that the tick of the earlier
  // choice is taken away.
  p->SelectHard();
  p->SelectEasy();
  EXPECT_EQ(V::GameMode, 3);
  EXPECT_EQ(text("TextDesc"), VariblesGlobalText::Text56);
  auto sprite = [&](const char* n) { return e.find(n)->get<engine::Image>()->sprite; };
  EXPECT_EQ(sprite("Easy"), "tick");
  EXPECT_EQ(sprite("Hard"), "blank");
  EXPECT_EQ(sprite("Classic"), "blank");

  // Leaving and coming back resets the mode.
  e.load_scene_now("pre-game");
  frames(1);
  EXPECT_EQ(V::GameMode, 1);

  // Start: an interstitial request and the loading panel now, "story" on
  // the next frame.
  V::ShowADinter = false;
  // The component is looked up again because p points into the scene that was replaced by the
  // second load.
  e.find("Modes")->get<pregame>()->StartGame();
  EXPECT_TRUE(V::ShowADinter);
  EXPECT_EQ(V::LoadScene, "");
  frames(1);
  EXPECT_EQ(e.scene_name(), "story");
  EXPECT_EQ(V::LoadScene, "story");
}

TEST_F(Flow, ChapterChoiceLoadsTheLastPressedChapterOnceAfterOneSecond) {
  run.add_scene(R"(scene: story
objects:
  - name: Choice
    components: [{behaviour: selectchapter}]
  - name: Canvas
    components: [{canvas: {}}]
)",
                "story.yaml");
  for (const char* s : {"chapt1", "chapt2", "chapt3"})
    run.add_scene(std::string("scene: ") + s + "\nobjects: []\n", std::string(s) + ".yaml");
  engine::Engine& e = go("story");
  frames(1);
  selectchapter* c = e.find("Choice")->get<selectchapter>();
  c->Chapter1();
  EXPECT_NE(e.find("Canvas/PanelLoad"), nullptr);
  // The second runs from the first press. Chapter1 is pressed at 0 s and Chapter3 at 0.5 s; the
  // scene is still "story" at 0.95 s and is "chapt3" at 1.05 s. A press that restarted the wait
  // would not load until 1.5 s.
  seconds(0.5f);
  c->Chapter3();
  seconds(0.45f);
  EXPECT_EQ(e.scene_name(), "story");
  // Taken just before the switch, so the later comparison shows that two presses lead to a single
  // load, not one load each.
  std::uint64_t loads = e.scene_loads();
  seconds(0.1f);
  EXPECT_EQ(e.scene_name(), "chapt3");
  EXPECT_EQ(e.scene_loads(), loads + 1);
}

// The rect positions are the places where the pictures come to rest; the menu moves them away
// first and slides them back. Panel2 is active in the scene, which is what the later visit relies
// on.
constexpr const char* k_main = R"(scene: main
objects:
  - name: VariblesGlobalText
    components: [{behaviour: VariblesGlobalText}]
  - name: Menu
    components: [{behaviour: StartUiMain}]
  - name: Canvas
    components: [{canvas: {}}]
    children:
      - {name: TextStart, components: [{text: {}}]}
      - {name: TextSetting, components: [{text: {}}]}
      - {name: TextVersion, components: [{text: {}}]}
      - {name: Panel2}
      - {name: PanelAchievements}
      - {name: PanelLanguage}
      - {name: ImageBG_grandpa, rect: {position: [-400, 0], size: [400, 800]}}
      - {name: ImageBG_granny, rect: {position: [400, 0], size: [400, 800]}}
      - {name: GermanDog, rect: {position: [0, -200], size: [400, 300]}}
)";

TEST_F(Flow, MenuSlidesThePicturesAndRevealsThePanelOnTheFirstVisitOnly) {
  run.add_scene(k_main, "main.yaml");
  run.add_scene("scene: pre-game\nobjects: []\n", "pregame.yaml");
  engine::Engine& e = go("main");
  frames(1);
  // The panels are expected to be off here, hence the lookup that includes inactive objects.
  EXPECT_FALSE(e.find_including_inactive("Panel2")->active_self());
  EXPECT_FALSE(e.find_including_inactive("PanelLanguage")->active_self());
  EXPECT_FALSE(e.find_including_inactive("PanelAchievements")->active_self());
  EXPECT_EQ(e.find("TextVersion")->get<engine::Text>()->text, "ver. 1.0");
  EXPECT_EQ(e.find("TextStart")->get<engine::Text>()->text, VariblesGlobalText::Text25);
  auto rect = [&](const char* n) { return e.find(n)->get<engine::RectPlacement>(); };
  // 1920 x 1080: the couple starts 480 to the left, the dog 540 below, and
  // the speed is 320 per second (the grandmother and the dog at half).
  EXPECT_NEAR(rect("ImageBG_grandpa")->position.x, -880 + 320 * k_dt, 0.01f);
  EXPECT_NEAR(rect("ImageBG_granny")->position.x, -80, 0.01f);
  seconds(1.4f);  // the grandfather arrives after 1.5 s
  EXPECT_NEAR(rect("ImageBG_granny")->position.x, -80, 0.01f);
  // The pictures move one after another. At about 1.6 s the grandmother has begun because the
  // grandfather has arrived, while the dog is still at its start, -200 - 540 = -740.
  seconds(0.2f);
  EXPECT_GT(rect("ImageBG_granny")->position.x, -80);
  EXPECT_NEAR(rect("GermanDog")->position.y, -740, 0.01f);
  seconds(3.0f + 3.375f);  // the grandmother takes 3 s, the dog 3.375 s
  // Not an exact comparison, because the last step may carry the dog a little past its place. The
  // slides end at 1.5 + 3 + 3.375 = 7.875 s, and the panel is still off just after that.
  EXPECT_GE(rect("GermanDog")->position.y, -200);
  EXPECT_FALSE(e.find_including_inactive("Panel2")->active_self());
  seconds(3.0f);
  EXPECT_TRUE(e.find_including_inactive("Panel2")->active_self());
  EXPECT_EQ(V::MainMenuLoadCols, 1);

  // A later visit in the same run leaves the panel as the scene has it.
  e.load_scene_now("main");
  frames(1);
  EXPECT_TRUE(e.find_including_inactive("Panel2")->active_self());

  // Start: the loading panel now, the mode screen next frame.
  e.find("Menu")->get<StartUiMain>()->StartGame();
  EXPECT_NE(e.find("Canvas/PanelLoad"), nullptr);
  frames(1);
  EXPECT_EQ(e.scene_name(), "pre-game");
}

// On any window the pictures start a quarter of the screen's width to the
// left of their places (the dog half its height below) and slide at a sixth
// of its width per second, measured on the screen, whatever the canvas's
// scale.
TEST_F(Flow, MenuPicturesSlideByScreenPixelsAtEverySize) {
  run.add_scene(k_main, "main.yaml");
  struct Size {
    int w, h;
  };
  // The first and last sizes share one shape at different scales, and 2400 x 1080 is wider, so a
  // slide measured in canvas units instead of pixels would show up.
  for (Size size : {Size{1280, 720}, Size{2400, 1080}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    engine::Engine& e = run.new_run();
    e.device().screen_width = size.w;
    e.device().screen_height = size.h;
    e.load_scene_now("main");
    auto on_screen = [&](const char* n) { return e.find(n)->get<engine::RectPlacement>()->screen_rect(); };
    // Read before the first frame, while the pictures are still at the places the scene gives
    // them. The later checks measure from these.
    const engine::UIRect grandpa0 = on_screen("ImageBG_grandpa"), granny0 = on_screen("ImageBG_granny"),
                         dog0 = on_screen("GermanDog");
    frames(1);
    // The first frame places them and the grandfather's first step follows.
    const float w = float(size.w), h = float(size.h);
    // One frame of the grandfather's slide in pixels. At 1280 wide that is 213.3 / 60, about 3.56,
    // and the 320 pixels of the whole way take 1.5 s.
    const float step = w / 6 * k_dt;
    EXPECT_NEAR(on_screen("ImageBG_grandpa").x, grandpa0.x - w / 4 + step, 0.05f);
    EXPECT_NEAR(on_screen("ImageBG_granny").x, granny0.x - w / 4, 0.05f);
    EXPECT_NEAR(on_screen("GermanDog").y, dog0.y - h / 2, 0.05f);
    // A quarter of the width at a sixth of it per second: 1.5 s everywhere.
    seconds(1.45f);
    EXPECT_LT(on_screen("ImageBG_grandpa").x, grandpa0.x);
    seconds(0.1f);
    // He may stop up to one step past his place, so the tolerance is a full step plus rounding.
    EXPECT_NEAR(on_screen("ImageBG_grandpa").x, grandpa0.x, step + 0.05f);
    EXPECT_GT(on_screen("ImageBG_granny").x, granny0.x - w / 4);
  }
}

TEST_F(Flow, MenuBackButtonQuits) {
  run.add_scene(k_main, "main.yaml");
  engine::Engine& e = go("main");
  frames(1);
  EXPECT_FALSE(e.device().quit_requested);
  // The back button arrives as the Escape key. It is pressed between frames and takes effect in
  // the next step.
  e.input().press(engine::Key::Escape);
  frames(1);
  EXPECT_TRUE(e.device().quit_requested);
}

TEST_F(Flow, CurtainShowsTheTitleAtTheMiddleOrAfterTenSeconds) {
  // Top starts 20 units from the middle and gets there soon. Stuck starts at 5000, and at 36 per
  // second it covers only about 360 units in ten seconds, so its title can come only from the time
  // limit.
  run.add_scene(R"(scene: curtain
objects:
  - name: CanvasBlack
    components: [{canvas: {}}]
    children:
      - name: Top
        rect: {position: [0, 20], size: [1920, 540]}
        components: [{behaviour: CanvasBlack, fields: {Parametr: 1}}]
      - name: Stuck
        rect: {position: [0, 5000], size: [1920, 540]}
        components: [{behaviour: CanvasBlack, fields: {Parametr: 1}}]
)",
                "curtain.yaml");
  engine::Engine& e = go("curtain");
  frames(1);
  CanvasBlack* top = e.find("CanvasBlack/Top")->get<CanvasBlack>();
  CanvasBlack* stuck = e.find("CanvasBlack/Stuck")->get<CanvasBlack>();
  EXPECT_FLOAT_EQ(top->slideSpeed, 36);
  seconds(0.5f);  // 36 per second: 16 units take about 0.45 s
  EXPECT_TRUE(top->titleShown);
  EXPECT_FALSE(stuck->titleShown);
  // About 9.5 s have passed here, and about 10.1 s after the next wait, so the two checks enclose
  // the ten-second limit.
  seconds(9.0f);
  EXPECT_FALSE(stuck->titleShown);
  seconds(0.6f);
  EXPECT_TRUE(stuck->titleShown);
  int titles = 0;
  e.for_each_object([&](engine::SceneObject& o) { titles += o.name() == "Chapter1"; });
  EXPECT_EQ(titles, 2);  // one for each half
  EXPECT_NE(e.find("CanvasBlack/Chapter1"), nullptr);
}

}  // namespace
