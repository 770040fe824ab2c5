// The opening and ending sequences: which ending runs, the fly-over's
// timing, the finish screen's panels and the vehicles of the endings.
#include <gtest/gtest.h>

#include <string>

#include "ChapterPlayRun.h"
#include "chapter/chapters/Game2Canoe.h"
#include "chapter/chapters/Game2FinishPromo.h"
#include "chapter/chapters/PromoGame2.h"
#include "chapter/chapters/bmwx5.h"
#include "chapter/chapters/game2FinishTaxi.h"
#include "chapter/chapters/game2WalkFinish.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::level;

// Both ending sequences, as an ending scene holds them.
const std::string k_endings = R"(
  - name: Canoe
    position: [0, 0.1, 2]
    components:
      - nav_agent: {speed: 2.5}
      - behaviour: Game2Canoe
  - name: SphereCanoe
    position: [0, 0, 20]
  - name: CameraCanoe
    position: [0, 2, -5]
  - name: CameraLookCanoe
    position: [10, 1, 30]
  - name: Walker
    position: [3, 0.9, 2]
    components:
      - nav_agent: {speed: 1.6}
      - behaviour: game2WalkFinish
  - name: SphereWalk
    position: [3, 0, 12]
  - name: CameraWalk
    position: [3, 1.7, -5]
  - name: CameraLookWalk
    position: [20, 1, 12]
  - name: CopCar
    position: [-20, 0.6, 14]
    components:
      - behaviour: game2FinishTaxi
        fields: {Speed: 8}
)";

// The scene holds both sequences, and the one that game2_Final does not choose must take its
// traveller out of the scene: 0 keeps the boat, 1 keeps the walker.
TEST(EndingSequences, OnlyTheEndingOfGame2FinalRuns) {
  for (int final_flag : {0, 1}) {
    SCOPED_TRACE("game2_Final " + std::to_string(final_flag));
    ChapterPlayRun app(level(k_endings, "final2"));
    // Set before start(), so that the sequences find the choice already made in their first frame.
    VariblesGlobal::game2_Final = final_flag;
    app.start("final2");
    app.step();
    EXPECT_EQ(app.exists("Canoe"), final_flag == 0);
    EXPECT_EQ(app.exists("Walker"), final_flag == 1);
    const engine::Vec3 walker0{3, 0.9f, 2}, canoe0{0, 0.1f, 2};
    // At their agents' speeds the boat could cover 7.5 and the walker 4.8 in this time; asking for
    // more than 2 leaves room for getting under way.
    app.run_for(3);
    // The sequence that stays moves its traveller towards its goal.
    if (final_flag == 0) EXPECT_GT(app.obj("Canoe").position().z, canoe0.z + 2);
    else EXPECT_GT(app.obj("Walker").position().z, walker0.z + 2);
  }
}

TEST(EndingSequences, BoatCameraSwingsLeftRestsAndSwingsBack) {
  ChapterPlayRun app(level(k_endings, "final2"));
  VariblesGlobal::game2_Final = 0;
  app.start("final2");
  app.run_for(4.2);  // the first move: 4 s at -40, +1
  const engine::Vec3 after_first = app.obj("CameraLookCanoe").position();
  // 4 s at -40 is -160, from 10 to -150. The tolerance of 1.5 is less than 0.04 s of this
  // movement, so a wrong duration shows.
  EXPECT_NEAR(after_first.x, 10 - 160, 1.5);
  EXPECT_NEAR(after_first.y, 1 + 4, 0.1);
  // Runs from 4.2 s to 6.7 s, which must lie wholly within the pause.
  app.run_for(2.5);  // the pause: the target rests
  EXPECT_NEAR(app.obj("CameraLookCanoe").position().x, after_first.x, 1e-3);
  app.run_for(5);  // the second move: 3 s at +48, -2, then still
  const engine::Vec3 end = app.obj("CameraLookCanoe").position();
  // 3 s at +48 is +144, so the target ends near -6, short of its starting point at 10. By now 11.7
  // s have passed, so a move that failed to stop would be well beyond this.
  EXPECT_NEAR(end.x, after_first.x + 144, 1.5);
  EXPECT_NEAR(end.y, after_first.y - 6, 0.1);
  EXPECT_FLOAT_EQ(end.z, 30);
  // The camera looks at the target.
  const engine::SceneObject& cam = app.obj("CameraCanoe");
  const engine::Vec3 to = (end - cam.position()).normalized();
  // A dot product above 0.999 means less than about 2.6 degrees between the camera's view and the
  // target.
  EXPECT_GT(engine::dot(cam.forward(), to), 0.999f);
}

TEST(EndingSequences, BridgeCameraPansThenRidesWithThePoliceCar) {
  ChapterPlayRun app(level(k_endings, "ending2"));
  VariblesGlobal::game2_Final = 1;
  app.start("ending2");
  app.run_for(1);
  EXPECT_NEAR(app.obj("CameraLookWalk").position().x, 20 - 30, 1.5);
  // Read this flag with care: it is 1 during the pan and 0 once the camera's target rides with the
  // car.
  EXPECT_EQ(app.the<game2WalkFinish>().followDone, 1);
  app.run_for(3);
  EXPECT_EQ(app.the<game2WalkFinish>().followDone, 0);
  const engine::Vec3 car = app.obj("CopCar").position();
  // In 4 s at speed 8 the car could cover 32; the check asks for 28, so it may lose up to half a
  // second.
  EXPECT_GT(car.x, -20 + 8 * 3.5f);  // the car drives along +x at its Speed
  EXPECT_FLOAT_EQ(car.z, 14);
  // The look target sits on the car itself. The 0.2 allowed is 0.025 s of the car's travel, enough
  // for a small lag between the two.
  EXPECT_NEAR(engine::distance(app.obj("CameraLookWalk").position(), car), 0, 0.2);
}

// The fly-over object starts at 0.5: raised by 3 to 3.5, it would sink 3.6
// in its 4 s of descent, but stops at 1.8.
const std::string k_flyover = R"(
  - name: PromoFly
    position: [0, 0.5, -10]
    components:
      - audio: {clip: radioSong, loop: true, play_on_load: true, volume: 1, length: 60}
      - behaviour: PromoGame2
  - name: PromoSphere
    position: [30, 2, 10]
)";

TEST(PromoGame2, DescendsNoLowerThan1_8AndHandsTheLevelBackAfter17s) {
  ChapterPlayRun app(level(k_flyover + "  - name: PanelBlock\n", "game2"));
  // Cleared first, so that the pause seen after start() must have been set by the fly-over.
  VariblesGlobal::PauseGame = false;
  app.start("game2");
  EXPECT_TRUE(VariblesGlobal::PauseGame);
  app.run_for(3.9);
  // PromoFly is removed at the end of the sequence, so this reference must not be read after that;
  // the last checks look objects up by name.
  auto& fly = app.the<PromoGame2>();
  EXPECT_EQ(fly.descendDone, 0);
  // Sinking 0.9 a second from 3.5, the object meets the floor of 1.8 after about 1.9 s and then
  // holds that height, while the descent phase itself runs on to 4 s.
  EXPECT_NEAR(app.obj("PromoFly").position().y, 1.8, 0.05);
  app.run_for(0.2);
  EXPECT_EQ(fly.gliding, 1);
  app.run_for(6);
  EXPECT_EQ(fly.rising, 1);
  EXPECT_NEAR(fly.flySpeed, 1, 0.02);  // slowed over the glide, no lower than 1
  app.run_for(5);
  EXPECT_TRUE(VariblesGlobal::PauseGame);  // still held 2 s before the end
  // About 15.1 s have passed. The look target has been climbing at 1.5 a second since the rise
  // began, for at least 4.9 s, which puts it above 9.35.
  EXPECT_GT(app.obj("PromoSphere").position().y, 2 + 1.5f * 4.9f);
  app.run_for(1.2);
  EXPECT_FALSE(VariblesGlobal::PauseGame);  // released within the last second
  EXPECT_LT(app.obj("PromoFly").get<engine::AudioSource>()->volume(), 1);
  EXPECT_FALSE(app.exists("Canvas/Chapter2"));
  // Past 17 s the fly-over clears away itself and PanelBlock, and the chapter title takes their
  // place on the canvas.
  app.run_for(1);
  EXPECT_FALSE(app.exists("PromoFly"));
  EXPECT_FALSE(app.exists("PanelBlock"));
  EXPECT_TRUE(app.exists("Canvas/Chapter2"));
}

const std::string k_finish = R"(
  - name: Finish1
    components:
      - audio: {clip: radioSong, loop: true, play_on_load: true, volume: 1, length: 60}
  - template: UI/FinishScreen
    name: Finish
)";

TEST(Game2FinishPromo, PanelsAt18And28sLabelsAndTheFade) {
  ChapterPlayRun app(level(k_finish, "final"));
  app.start("final");
  auto text = [&](const char* path) { return app.obj(path).get<engine::Text>()->text; };
  // The labels are filled in at the start, while both panels are still hidden, so they are right
  // from the first frame a panel shows.
  EXPECT_EQ(text("Finish/Panel1/FinishText"), VariblesGlobalText::Text29);
  EXPECT_EQ(text("Finish/Panel1/ButtonRate/TextRate"), VariblesGlobalText::Text30);
  EXPECT_EQ(text("Finish/Panel2/ButtonMain/TextMain"), VariblesGlobalText::Text31);
  app.run_for(17.9);
  EXPECT_FALSE(app.active("Finish/Panel1"));
  EXPECT_FLOAT_EQ(app.obj("Finish1").get<engine::AudioSource>()->volume(), 1);
  app.run_for(0.2);
  EXPECT_TRUE(app.active("Finish/Panel1"));
  EXPECT_FALSE(app.active("Finish/Panel2"));
  app.run_for(0.5);  // fading since the panel came, 0.6 s ago
  // The music loses its whole volume in one second: 1 - 0.6 = 0.4.
  EXPECT_NEAR(app.obj("Finish1").get<engine::AudioSource>()->volume(), 0.4, 0.05);
  app.run_for(9.5);
  EXPECT_TRUE(app.active("Finish/Panel2"));
  EXPECT_EQ(app.the<Game2FinishPromo>().panelsShown, 2);
  app.the<Game2FinishPromo>().ButtonMainMenu();
  // The loading panel has to be there at once, before the next frame, as the scene changes within
  // the two steps that follow.
  EXPECT_TRUE(app.exists("Canvas/PanelLoad"));
  app.step(2);
  EXPECT_EQ(app.e->scene_name(), "main");
}

TEST(Game2FinishPromo, SecondPanelWaitsForTheFirst) {
  ChapterPlayRun app(level(k_finish, "final"));
  app.start("final");
  auto& promo = app.the<Game2FinishPromo>();
  // Changed after start(), so this works because the time is read while running and not fixed at
  // load. At 30 s the second panel's 28 s have passed, yet it must hold back.
  promo.firstPanelTime = 40;  // the first panel comes after the second's time
  app.run_for(30);
  EXPECT_FALSE(app.active("Finish/Panel2"));
  EXPECT_EQ(promo.panelsShown, 0);
  app.run_for(10.5);
  EXPECT_TRUE(app.active("Finish/Panel1"));
  // The second panel is overdue by now and may follow as late as the frame after the first, hence
  // the extra step.
  app.step();
  EXPECT_TRUE(app.active("Finish/Panel2"));
}

TEST(bmwx5, SpeedsUpByThreeAndIsHeldAt60) {
  ChapterPlayRun app(level("  - name: Car\n    components: [{behaviour: bmwx5}]\n", "final"));
  app.start("final");
  auto& car = app.the<bmwx5>();
  const float x0 = app.obj("Car").position().x;
  app.run_for(2);
  EXPECT_NEAR(car.speed, 6, 0.1);
  EXPECT_NEAR(app.obj("Car").position().x - x0, 0.5f * 3 * 4, 0.2);  // from standstill, 1.5 t^2
  // Just above the limit, to reach the cap without driving for 20 s. The frame that finds the
  // speed over 60 sets it back and skips the move.
  car.speed = 60.01f;
  const float x1 = app.obj("Car").position().x;
  app.step();
  EXPECT_FLOAT_EQ(car.speed, 60);
  EXPECT_FLOAT_EQ(app.obj("Car").position().x, x1);  // held back: no move in that frame
  app.step();
  EXPECT_GT(app.obj("Car").position().x, x1 + 0.9f);
}

const std::string k_walk = R"(
  - name: PromoWalker
    position: [0, 0.9, -10]
    components:
      - nav_agent: {speed: 4}
      - behaviour: PromoStart
)";

// The bench is 16 away and the walker's speed is 4, about 4 s of walking: at 2 s he must still be
// under way, and at 8 s he must be gone together with the overlay.
TEST(PromoStart, WalksToTheBenchUnderTheOverlayThenClearsAway) {
  ChapterPlayRun app(level(k_walk + "  - name: benchCushion782q1\n    position: [0, 0.5, 6]\n"));
  VariblesGlobal::tCanvasBlood = 0;
  app.start();
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 1);
  EXPECT_TRUE(app.exists("Canvas/CanvasBlack"));
  app.run_for(2);
  EXPECT_TRUE(app.exists("PromoWalker"));
  app.run_for(6);
  EXPECT_FALSE(app.exists("PromoWalker"));
  EXPECT_FALSE(app.exists("Canvas/CanvasBlack"));
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
}

// With no goal the walk could never end, so the opening has to give up at once and take the blood
// flag back to 0 instead of leaving the overlay up.
TEST(PromoStart, WithoutTheBenchItSaysSoAndLeavesThePlayerFree) {
  ChapterPlayRun app(level(k_walk));
  app.start();
  app.step();
  EXPECT_TRUE(app.logged("no object \"benchCushion782q1\""));
  EXPECT_FALSE(app.exists("PromoWalker"));
  EXPECT_EQ(VariblesGlobal::tCanvasBlood, 0);
}

}  // namespace
