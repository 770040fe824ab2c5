// The scene helpers and scripted cameras: signs by number, the frame-rate
// label's two-second window, the breathing light, self-removal, and the
// promotional, finish and ladder cameras.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChapterRun.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/CameraFinish.h"
#include "chapter/ui/CameraLadderDefaultPos.h"
#include "chapter/ui/FPS.h"
#include "chapter/ui/LightChange.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMesh.h"

namespace {

// Sixty frames make a second, so the tests turn times into frame counts: 120 frames are 2 s.
constexpr float k_dt = 1.0f / 60;

// Takes the scene's object list as YAML, indented by two spaces to fit under the objects key. The
// scene and the sound templates are registered before the run is created, and the scene is loaded
// on construction, so a test can step frames at once.
struct HelperScene {
  explicit HelperScene(const std::string& objects) {
    holder.add_scene("scene: helpers\nobjects:\n" + objects, "helpers.yaml");
    holder.content->add_template_text("template: Sound/SoundBoxCrash\nobject: {name: SoundBoxCrash}\n", "c1.yaml");
    holder.content->add_template_text("template: Sound/SoundBoxCrash2\nobject: {name: SoundBoxCrash2}\n", "c2.yaml");
    e = &holder.new_run();
    e->load_scene_now("helpers");
  }
  void frames(int n, float dt = k_dt) {
    for (int i = 0; i < n; ++i) e->step(dt);
  }
  // Dereferences the result unchecked, so the object must exist. To test that an object is gone,
  // call e->find and compare with null. Inactive objects are found here too.
  engine::SceneObject& obj(const char* name) { return *e->find_including_inactive(name); }
  chapter_test::ChapterRun holder;
  engine::Engine* e = nullptr;
};

TEST(Pictures, SignsTakeTheirTextByNumberAndOtherNumbersKeepTheScenes) {
  std::string objects = "  - name: Texts\n    components: [{behaviour: VariblesGlobalText}]\n";
  // 1 and 7 are the neighbours of 0 and 8, so both ends of the range that replaces the scene's
  // text are covered.
  for (int n : {0, 1, 3, 7, 8}) {
    objects += "  - name: Sign" + std::to_string(n) +
               "\n    components:\n      - text_mesh: {text: scene}\n      - behaviour: Pictures\n        fields: {Number: " +
               std::to_string(n) + "}\n";
  }
  HelperScene run(objects);
  run.frames(1);
  auto text = [&](const char* name) { return run.obj(name).get<engine::TextMesh>()->text; };
  EXPECT_EQ(text("Sign0"), "scene");
  EXPECT_EQ(text("Sign8"), "scene");
  EXPECT_EQ(text("Sign1"), VariblesGlobalText::NO_translate1);
  EXPECT_EQ(text("Sign3"), VariblesGlobalText::Text19);
  // Comparing with the field alone would also pass if the sign and the field were both empty; the
  // literal rules that out.
  EXPECT_EQ(text("Sign3"), "Workbench");
  EXPECT_EQ(text("Sign7"), VariblesGlobalText::Text52);
}

TEST(FPS, MinimumAndMaximumOfTwoSecondsAndAFreshStartAfterEachReset) {
  HelperScene run("  - name: Meter\n    components: [{behaviour: FPS}]\n");
  run.frames(1, 0.02f);  // 50
  FPS& fps = *run.obj("Meter").get<FPS>();
  EXPECT_EQ(run.e->device().target_frame_rate, 900);
  EXPECT_FALSE(run.e->device().vsync);
  EXPECT_TRUE(run.e->log().contains("#helpers"));
  run.frames(10, 0.01f);  // 100
  run.frames(10, 0.04f);  // 25
  // Frame time so far is 0.02 + 0.1 + 0.4 = 0.52 s, still inside the first window, so both
  // extremes are kept: 1 / 0.04 = 25 and 1 / 0.01 = 100.
  EXPECT_FLOAT_EQ(fps.minFps, 25);
  EXPECT_FLOAT_EQ(fps.maxFps, 100);
  // Past 2 s of frame time the window starts again: the first rate is both.
  run.frames(40, 0.04f);
  run.frames(1, 0.0125f);  // 80
  run.frames(1, 0.0125f);
  // The 100 of the old window is gone; the reset frame's own 25 counts.
  EXPECT_FLOAT_EQ(fps.maxFps, 80);
  EXPECT_FLOAT_EQ(fps.minFps, 25);
}

TEST(LightChange, AlphaIsOneAtEveryEightSecondsAndOneAndAHalfMostOfTheCycle) {
  // Alpha climbs from 1 to 1.5 in the first second and falls back in the last: 1.25 at 0.5 s and
  // at 7.5 s. The samples from 1 s to 7 s sit on the plateau, and 8 and 16 show the repeat.
  EXPECT_FLOAT_EQ(LightChange::colour_at(0).a, 1);
  EXPECT_FLOAT_EQ(LightChange::colour_at(8).a, 1);
  EXPECT_FLOAT_EQ(LightChange::colour_at(16).a, 1);
  EXPECT_FLOAT_EQ(LightChange::colour_at(0.5).a, 1.25f);
  EXPECT_FLOAT_EQ(LightChange::colour_at(7.5).a, 1.25f);
  for (double t : {1.0, 2.0, 4.0, 6.0, 7.0}) EXPECT_FLOAT_EQ(LightChange::colour_at(t).a, 1.5f) << t;
  EXPECT_FLOAT_EQ(LightChange::colour_at(3).r, 0.5f);
  HelperScene run("  - name: Lamp\n    components: [{light: {}}, {behaviour: LightChange}]\n");
  // Two seconds, well inside the plateau, so a frame more or less in the behaviour's clock doesn't
  // change the expected alpha.
  run.frames(120);
  EXPECT_FLOAT_EQ(run.obj("Lamp").get<engine::Light>()->color.a, 1.5f);
}

TEST(Destroy, RemovesItsObjectWhenTheTimerRunsOutAndNoRenderHidesTheMesh) {
  HelperScene run("  - name: Rubble\n    components: [{behaviour: Destroy, fields: {DestroyTimer: 2}}]\n"
          "  - name: Marker\n    shape: {box: [1, 1, 1]}\n    components: [{behaviour: NoRender}]\n");
  run.frames(1);
  EXPECT_FALSE(run.obj("Marker").get<engine::Renderer>()->enabled());
  // 111 frames in all, or 1.85 s, just short of the 2 s timer. The 12 below make 123, or 2.05 s.
  // The margins keep rounding in the summed frame times from deciding the result.
  run.frames(110);
  EXPECT_NE(run.e->find("Rubble"), nullptr);
  run.frames(12);
  EXPECT_EQ(run.e->find("Rubble"), nullptr);
}

TEST(CameraLadder, RisesToSixDriftsOnAndPutsThePlayerAtTheTopAfterFourSeconds) {
  HelperScene run("  - name: FPSController\n    position: [0, 1, 0]\n    components: [{mover: {}}]\n"
          "  - name: tp_ladder\n    position: [3, 7, 3]\n"
          "  - name: CameraLaddern\n    position: [0, 2, 0]\n    components: [{behaviour: CameraLadderDefaultPos}]\n");
  run.frames(1);
  run.frames(60 * 3);  // 2 + 0.9 a second: at 6 after about 4.4 s, so still rising
  engine::SceneObject& cam = run.obj("CameraLaddern");
  // 181 frames have run, so the height is near 2 + 0.9 * 3 = 4.7. The tolerance of 0.05 covers the
  // extra frame, which adds 0.015.
  EXPECT_NEAR(cam.position().y, 2 + 0.9f * 3, 0.05f);
  EXPECT_GT(cam.position().x, 0);  // drifting sideways
  EXPECT_NEAR(run.obj("FPSController").position().y, 1, 1e-3f);
  // Brings the total to 246 frames, or 4.1 s, past the four-second end. The camera is looked up by
  // name from here on, because cam refers to the object that has been removed.
  run.frames(60 * 1 + 5);
  EXPECT_EQ(run.e->find("CameraLaddern"), nullptr);
  EXPECT_LT(engine::distance(run.obj("FPSController").position(), {3, 7, 3}), 1e-3f);
}

TEST(CameraLadder, StopsRisingAtSixButKeepsDrifting) {
  HelperScene run("  - name: tp_ladder\n    position: [3, 7, 3]\n"
          "  - name: CameraLaddern\n    position: [0, 5.9, 0]\n    components: [{behaviour: CameraLadderDefaultPos}]\n");
  // From 5.9 the camera needs 0.1 / 0.9, about 0.11 s or 7 frames, to reach 6. One frame's rise is
  // 0.015, so the overshoot stays under the 0.05 allowed.
  run.frames(60);
  engine::SceneObject& cam = run.obj("CameraLaddern");
  const float y = cam.position().y, x = cam.position().x;
  EXPECT_GE(y, 6);
  EXPECT_LT(y, 6.05f);
  run.frames(60);
  // Compared with the height of a second ago, not with 6, because the small overshoot is kept. Two
  // seconds have passed, so the camera has not yet removed itself and cam is still valid.
  EXPECT_FLOAT_EQ(cam.position().y, y);
  EXPECT_GT(cam.position().x, x);
}

TEST(CameraFinish, CrashesAtOnePointOneAndOnePointSixThenPansAndSettlesAtNinety) {
  HelperScene run("  - name: FinishCam\n    rotation: [0, 120, 0]\n    components: [{behaviour: CameraFinish}]\n");
  CameraFinish* cam = nullptr;
  // The frame counts bracket each crash: 65 and 67 frames lie either side of 1.1 s, 95 and 97
  // either side of 1.6 s.
  run.frames(65);  // 1.083 s
  cam = run.obj("FinishCam").get<CameraFinish>();
  EXPECT_FALSE(cam->crashPlayed);
  run.frames(2);  // 1.117 s
  EXPECT_TRUE(cam->crashPlayed);
  EXPECT_FALSE(cam->crash2Played);
  run.frames(28);  // 1.583 s
  EXPECT_FALSE(cam->crash2Played);
  run.frames(2);
  EXPECT_TRUE(cam->crash2Played);
  // Still until 3 s.
  run.frames(60 * 1 + 20);
  EXPECT_NEAR(run.obj("FinishCam").euler_angles().y, 120, 0.01f);
  run.frames(10);
  EXPECT_LT(run.obj("FinishCam").euler_angles().y, 120);
  // A further minute, far more than the pan needs, so this checks where the camera comes to rest
  // and not how fast it turns.
  run.frames(60 * 60);
  EXPECT_EQ(cam->panPhase, 2);
  EXPECT_NEAR(run.obj("FinishCam").euler_angles().y, 90, 0.5f);
}

}  // namespace
