// The cut-scene sequencers on small fixtures.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "story/levels/GrumbaldAnimationManager.h"
#include "story/levels/GrumbaldAnimationManager2.h"
#include "tests/story_warehouses/WarehouseRun.h"

using warehouse_test::StoryRun;

// The manager is kept alive through the load so that the second call's
// delayed load is seen too.
TEST(GrumbaldCutscene, EachFadeInLoadsTheFinale1_3SecondsLater) {
  StoryRun run(R"(scene: GrumbaldFixture
objects:
  - name: Fade
    active: false
  - name: Manager
    keep_alive: true
    components: [{behaviour: GrumbaldAnimationManager, fields: {FadeInGB: Fade}}]
)");
  run.start("GrumbaldFixture");
  auto& m = run.the<GrumbaldAnimationManager>();
  const auto loads = run.e->scene_loads();
  m.FadeIn();
  EXPECT_TRUE(run.active("Fade"));
  run.run_for(0.5);
  m.FadeIn();
  run.run_for(0.75);
  EXPECT_EQ(run.e->scene_loads(), loads);
  run.run_for(0.1);
  EXPECT_EQ(run.e->scene_name(), "AnimationChaseScene 1");
  EXPECT_EQ(run.e->scene_loads(), loads + 1);
  run.run_for(0.5);
  EXPECT_EQ(run.e->scene_loads(), loads + 2);
  EXPECT_EQ(run.e->scene_name(), "AnimationChaseScene 1");
}

TEST(GrumbaldFinale, FirstFrameHidesTheCardsAndTheEventsShowThem) {
  StoryRun run(R"(scene: FinaleFixture
objects:
  - {name: You}
  - {name: Nuke}
  - {name: ShotFlash}
  - name: Gun
    components: [{audio: {clip: gun, length: 2}}]
  - name: Shot
    components: [{audio: {clip: shot, length: 1}}]
  - name: Manager
    components:
      - behaviour: GrumbaldAnimationManager2
        fields: {BRRRR: Gun, GunShot: Shot, YouUI: You, Nuke: Nuke, ShootUI: ShotFlash}
)");
  run.start("FinaleFixture");
  auto& m = run.the<GrumbaldAnimationManager2>();
  EXPECT_FALSE(run.active("You"));
  EXPECT_FALSE(run.active("Nuke"));
  EXPECT_FALSE(run.active("ShotFlash"));
  m.TurnUOn();
  EXPECT_TRUE(run.active("You"));
  m.TurnUOff();
  EXPECT_FALSE(run.active("You"));
  auto* gun = run.obj("Gun").get<engine::AudioSource>();
  gun->set_volume(0.3f);
  m.GoBRRRR();
  EXPECT_TRUE(gun->playing());
  EXPECT_EQ(gun->volume(), 1) << "the audio layer keeps volumes within 0..1";
  m.nukeEnd();
  EXPECT_TRUE(run.active("Nuke"));
  m.Shoot();
  EXPECT_TRUE(run.obj("Shot").get<engine::AudioSource>()->playing());
  EXPECT_TRUE(run.active("ShotFlash"));
  m.finishGame();
  run.step();
  EXPECT_EQ(run.e->scene_name(), "EndUiAnimations");
}
