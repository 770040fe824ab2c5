// The chaser and the deaths: routing round an obstacle and killing on
// contact, the death panel's two choices, the sprint hint after a kill, the
// cut-scene chaser, the chase's start line, the owner's jump scare and the
// two death cut-scene drivers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "services/ads/AdController.h"
#include "story/levels/EndDeathAnimationManager.h"
#include "story/levels/HelpPlayerToSprint.h"
#include "story/levels/JumpscareManager.h"
#include "story/levels/TriggerForStartChase.h"
#include "story/levels/enemy.h"
#include "story/levels/playDeathSound.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_warehouse_parts/WarehouseRun.h"

namespace {

// A hall 12 m square with a wall across its middle (x -3..3 at z = 0); the
// chaser starts south of it, the player north. The start line lies
// between them on the east side.
const char* kChaseScene = R"(scene: ChaseFixture
settings: {nav_agent_radius: 0.4, nav_agent_height: 1.8}
objects:
  - name: AdController
    keep_alive: true
    components: [{behaviour: AdController}]
  - name: Floor
    position: [0, -0.05, 0]
    shape: {box: [12, 0.1, 12], color: "#707070"}
    components: [{collider: {box: [12, 0.1, 12]}}]
  - name: Wall
    position: [0, 1.5, 0]
    shape: {box: [6, 3, 0.4], color: "#a08060"}
    components: [{collider: {box: [6, 3, 0.4]}}]
  - template: Story/FPSController
    position: [0, 0.9, 4]
  - name: CamShake
    components: [{animator: {bools: [Shake]}}]
  - name: Panel
    active: false
  - name: Flash
    active: false
  - name: Face
    active: false
  - name: HelpUI
  - name: Hint
    components:
      - behaviour: HelpPlayerToSprint
        fields: {HelpUI: HelpUI}
  - template: Story/Characters/Chaser
    name: Fizzwick
    position: [0, 0, -4]
    components:
      - nav_agent: {speed: 4, acceleration: 20, angular_speed: 360}
      - collider: {box: [0.8, 1.8, 0.8], center: [0, 0.9, 0], trigger: true}
      - behaviour: enemy
        fields:
          reard: Panel
          navigationAgent: Fizzwick
          Player: FPSController
          FizAnim: Fizzwick
          CamShakeAnim: CamShake
          FlashUI: Flash
          FizzwickHead: Face
  - name: OldDoors
  - name: NewDoors
  - name: StartLine
    position: [5, 1, 4]
    components:
      - collider: {box: [1, 2, 1], trigger: true}
      - behaviour: TriggerForStartChase
        fields: {EnemyOB: Fizzwick, _enemy: Fizzwick, OldDoors: OldDoors, NewDoors: NewDoors, FizAnim: Fizzwick}
        enabled: false
)";

// Selects how the hall is set up: the plain chase with the start line disabled, a chaser marked
// with IsEndAnimation, or the chase with its start line enabled.
enum class Variant { Chase, CutScene, WithStartLine };

// Builds the scene text by patching a copy of kChaseScene, so the variants differ in a single line
// and share everything else.
std::string chase_scene(Variant v) {
  std::string s = kChaseScene;
  // Changes the first match only, and the searched text must exist: on a miss find returns npos
  // and std::string::replace throws std::out_of_range. Rewording or reindenting the scene means
  // updating the strings below too.
  auto replace = [&s](const std::string& from, const std::string& to) { s.replace(s.find(from), from.size(), to); };
  // The ten spaces after the line break put IsEndAnimation level with reard, inside the fields of
  // the enemy behaviour; another indent would change the YAML structure.
  if (v == Variant::CutScene) replace("reard: Panel", "reard: Panel\n          IsEndAnimation: true");
  // Without this line the trigger behaviour is enabled, and the chaser is then inactive when the
  // scene starts. The other variants keep it disabled so that the chaser stands in the hall from
  // the first frame.
  if (v == Variant::WithStartLine) replace("        enabled: false\n", "");
  return s;
}

// Passes the patched scene to the base class and loads it at once, so a test begins with the hall
// already running.
struct ChaseRun : test::WarehouseRun {
  explicit ChaseRun(Variant v = Variant::Chase)
      : WarehouseRun(chase_scene(v)) {
    start("ChaseFixture");
  }
  // Looks the component up on each call instead of keeping a reference, which would not outlive a
  // change of scene.
  enemy& chaser() { return on<enemy>("Fizzwick"); }
  // Runs until the chaser has caught the player, at most `seconds`;
  // returns the largest distance from the hall's middle line it walked.
  float chase_until_caught(double seconds) {
    // The active Panel is the sign of a catch. The loop also ends when the time is up and the
    // return value does not tell the two apart, so callers check Panel themselves. Taking the
    // absolute x lets the chaser pass the wall on either side.
    float widest = 0;
    for (int i = 0; i < static_cast<int>(seconds / test::kDt) && !active("Panel"); ++i) {
      step();
      widest = std::max(widest, std::abs(obj("Fizzwick").position().x));
    }
    return widest;
  }
};

// Releases the chaser with Come and follows it to the kill. The wall ends at x = 3 and x = -3, so
// a widest distance above 3 shows that the path led round an end and not straight through.
TEST(Chaser, RoutesRoundTheWallAndKillsOnContact) {
  ChaseRun run;
  EXPECT_FALSE(run.chaser().FollowPlayer);
  run.run_for(1);
  EXPECT_NEAR(run.obj("Fizzwick").position().z, -4, 0.01f);  // stands until released
  run.chaser().Come();
  EXPECT_TRUE(run.on<engine::Animator>("Fizzwick").get_bool("Walk"));
  const float widest = run.chase_until_caught(10);
  ASSERT_TRUE(run.active("Panel")) << "not caught";
  EXPECT_GT(widest, 3.0f) << "walked through the wall";
  EXPECT_TRUE(run.active("Flash"));
  EXPECT_TRUE(run.active("Face"));
  EXPECT_TRUE(run.on<engine::Animator>("CamShake").get_bool("Shake"));
  // These two factors are static members, so the kill stops walking and looking without touching
  // the player object, and the zeros stay until something writes them again.
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_EQ(FirstPersonController::CamSpeedM, 0);
  EXPECT_TRUE(HelpPlayerToSprint::DiedOnce);
}

TEST(Chaser, TheKillFreezesTheGameOnThePanelUntilARestart) {
  ChaseRun run;
  run.chaser().Come();
  run.chase_until_caught(10);
  ASSERT_TRUE(run.active("Panel"));
  // Walking input moves nobody, and the panel stays.
  const engine::Vec3 at = run.obj("FPSController").position();
  // A full forward input for two seconds must leave the player within 0.05 m of where it was
  // caught.
  run.e->input().set_axis("Vertical", 1);
  run.run_for(2);
  run.e->input().set_axis("Vertical", 0);
  EXPECT_LT(engine::distance(run.obj("FPSController").position(), at), 0.05f);
  EXPECT_TRUE(run.active("Panel"));
  EXPECT_EQ(run.e->scene_name(), "ChaseFixture");

  run.chaser().ResestartGame();
  run.step();
  EXPECT_EQ(run.e->scene_name(), "Warehouse4");
  // The factors outlive the scene, so the restart has to set them back to 1; otherwise the player
  // of the new level could neither walk nor look.
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_EQ(FirstPersonController::CamSpeedM, 1);
  EXPECT_EQ(run.hub->ads().stats().rewarded_show_calls, 1);
}

// DiedOnce is static and survives load_scene, which is how a kill in one level reaches the hint in
// the next. Loading the fixture by name keeps the test in the same hall.
TEST(Chaser, TheRestartedLevelShowsTheSprintHint) {
  ChaseRun run;
  // The scene text leaves HelpUI active, so finding it hidden here shows that it was switched off
  // during the start.
  EXPECT_TRUE(run.active("HelpUI") == false);  // not caught yet in this run: no hint
  run.chaser().Come();
  run.chase_until_caught(10);
  ASSERT_TRUE(HelpPlayerToSprint::DiedOnce);
  // The reloaded level (here the same hall) shows the hint on its first frame.
  run.e->load_scene("ChaseFixture");
  run.step(2);
  EXPECT_TRUE(run.active("HelpUI"));
}

// Calls mainmenu twice from the same death panel. Without a reward the scene, the panel and the
// frozen player stay as they are; with rewardwatched set, the call leaves for Warehouse4 and frees
// the player.
TEST(Chaser, MainMenuWaitsForARewardEarnedInThisRun) {
  ChaseRun run;
  run.chaser().Come();
  run.chase_until_caught(10);
  ASSERT_TRUE(run.active("Panel"));
  run.chaser().mainmenu();
  run.step(2);
  EXPECT_EQ(run.e->scene_name(), "ChaseFixture");
  EXPECT_TRUE(run.active("Panel"));
  EXPECT_EQ(FirstPersonController::SpeedM, 0);

  // Once a reward has been earned, the same choice restarts the chase with an interstitial.
  AdController::Instance(*run.e)->rewardwatched = true;
  // The count is taken just before the second call, so the check measures that call alone,
  // whatever was shown earlier.
  const int inters = run.hub->ads().stats().interstitial_show_calls;
  run.chaser().mainmenu();
  run.step();
  EXPECT_EQ(run.e->scene_name(), "Warehouse4");
  EXPECT_EQ(run.hub->ads().stats().interstitial_show_calls, inters + 1);
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_EQ(FirstPersonController::CamSpeedM, 1);
}

TEST(Chaser, ACutSceneChaserWalksByItselfAndNeverKills) {
  ChaseRun run(Variant::CutScene);
  // Come is not called in this test. The checks at 0.9 s and 1.1 s bracket the moment at which the
  // chaser starts following by itself.
  run.run_for(0.9);
  EXPECT_FALSE(run.chaser().FollowPlayer);
  run.run_for(0.2);
  EXPECT_TRUE(run.chaser().FollowPlayer);
  // Put the player right on it: nothing happens.
  run.put_player(run.obj("Fizzwick").position() + engine::Vec3{0, 0.9f, 0}, 5);
  EXPECT_FALSE(run.active("Panel"));
  EXPECT_NE(FirstPersonController::SpeedM, 0);
  EXPECT_FALSE(HelpPlayerToSprint::DiedOnce);
}

// Splits the start into two frames: the first only records playerEntered, the second brings out
// the chaser, swaps the doors and sets chaseStarted.
TEST(StartChase, TheChaseStartsOnTheFrameAfterTheCrossingAndOnlyOnce) {
  ChaseRun run(Variant::WithStartLine);
  EXPECT_FALSE(run.active("Fizzwick"));
  EXPECT_TRUE(run.active("OldDoors"));
  EXPECT_FALSE(run.active("NewDoors"));
  run.obj("FPSController").set_position({5, 0.9f, 4});
  run.step();  // the crossing is seen in this frame's physics
  auto& line = run.on<TriggerForStartChase>("StartLine");
  EXPECT_TRUE(line.playerEntered);
  EXPECT_FALSE(line.chaseStarted);
  EXPECT_FALSE(run.active("Fizzwick"));
  run.step();
  EXPECT_TRUE(line.chaseStarted);
  EXPECT_TRUE(run.active("Fizzwick"));
  EXPECT_TRUE(run.chaser().FollowPlayer);
  EXPECT_FALSE(run.active("OldDoors"));
  EXPECT_TRUE(run.active("NewDoors"));
  EXPECT_TRUE(run.on<engine::Animator>("Fizzwick").get_bool("Walk"));
  // Crossing again later changes nothing.
  run.chaser().FollowPlayer = false;
  // The trigger spans x from 4.5 to 5.5, so this leaves it and the next line enters it again.
  // FollowPlayer was cleared by hand; a second start would show up as true.
  run.put_player({0, 0.9f, 4});
  run.put_player({5, 0.9f, 4});
  EXPECT_FALSE(run.chaser().FollowPlayer);
}

const char* kJumpScareScene = R"(scene: JumpScareFixture
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [12, 0.1, 12]}}]
  - template: Story/FPSController
    position: [0, 0.9, -4]
  - {name: CamShake, components: [{animator: {bools: [Shake]}}]}
  - {name: JumpScareUI}
  - {template: Story/Characters/Owner, name: CrabJump}
  - {name: ClawdorHead}
  - name: ScareZone
    position: [0, 1, 2]
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: JumpscareManager
        fields: {CameraShake: CamShake, JumpScareUI: JumpScareUI, CrabJump: CrabJump, ClawdorHead: ClawdorHead}
)";

// Checks the scare on both sides of each delay: the picture comes between 0.5 s and 0.6 s after
// the entry, the change of scene between 2.45 s and 2.6 s.
TEST(JumpScare, WalkingStopsAtOnceLookingGoesOnAtHalfSpeedUntilTheReload) {
  test::WarehouseRun run(kJumpScareScene);
  run.start("JumpScareFixture");
  EXPECT_FALSE(run.active("CrabJump"));
  EXPECT_FALSE(run.active("JumpScareUI"));
  EXPECT_FALSE(run.active("ClawdorHead"));
  // The zone reaches from z = 1 to z = 3 and the player starts at z = -4, so this move is what
  // enters it.
  run.put_player({0, 0.9f, 2}, 1);
  EXPECT_TRUE(run.active("CrabJump"));
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_EQ(FirstPersonController::CamSpeedM, 0.5f);
  run.run_for(0.5);
  EXPECT_FALSE(run.active("JumpScareUI"));
  run.run_for(0.1);
  EXPECT_TRUE(run.active("JumpScareUI"));
  EXPECT_TRUE(run.active("ClawdorHead"));
  EXPECT_FALSE(run.active("CrabJump"));
  EXPECT_TRUE(run.on<engine::Animator>("CamShake").get_bool("Shake"));
  run.run_for(1.85);  // 2.45 s after the entry
  EXPECT_EQ(run.e->scene_name(), "JumpScareFixture");
  EXPECT_EQ(FirstPersonController::CamSpeedM, 0.5f);
  run.run_for(0.15);
  EXPECT_EQ(run.e->scene_name(), "Warehouse");
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_EQ(FirstPersonController::CamSpeedM, 1);
}

// Holds both cut-scene drivers, each wired to its own sounds. Squash is inactive with play_on_load
// set, while Alarm, Machines and Growl loop so that they still sound while their volume is
// changed.
const char* kDeathScenes = R"(scene: DeathFixture
objects:
  - name: AdController
    keep_alive: true
    components: [{behaviour: AdController}]
  - {name: Alarm, components: [{audio: {clip: alarm, loop: true, length: 2, play_on_load: true}}]}
  - {name: Machines, components: [{audio: {clip: machines, loop: true, length: 2, play_on_load: true}}]}
  - {name: Squash, active: false, components: [{audio: {clip: squash, length: 0.5, play_on_load: true}}]}
  - {template: Story/Characters/Chaser, name: Fizzwick}
  - name: Director
    components:
      - behaviour: playDeathSound
        fields: {SqushSound: Squash, Fizzwick: Fizzwick, Alarm: Alarm#AudioSource, MachinSound: Machines#AudioSource, fadeSpeed: 0.5}
  - {name: Growl, components: [{audio: {clip: growl, loop: true, length: 1, play_on_load: true}}]}
  - {name: Hit, components: [{audio: {clip: hit, length: 0.3}}]}
  - {name: Squish, components: [{audio: {clip: squish, length: 0.3}}]}
  - {name: Squish2, components: [{audio: {clip: squish, length: 0.3}}]}
  - {name: Squish3, components: [{audio: {clip: squish, length: 3}}]}
  - {name: Dark}
  - name: Ending
    components:
      - behaviour: EndDeathAnimationManager
        fields:
          GhrrSound: Growl#AudioSource
          MaxVolume: 0.6
          speed: 2
          HitSound: Hit#AudioSource
          SquishSound: Squish#AudioSource
          Squish2Sound: Squish2#AudioSource
          Squish3Sound: Squish3#AudioSource
          DarkUI: Dark
)";

TEST(DeathCutScenes, TheFirstFadesTheAlarmAndMovesOnAfterThirteenSeconds) {
  test::WarehouseRun run(kDeathScenes);
  run.start("DeathFixture");
  auto& d = run.the<playDeathSound>();
  d.PlaySqoushSFX();
  EXPECT_TRUE(run.active("Squash"));
  run.run_for(1);
  // The alarm keeps its full volume until CanSlowDown is called, even though the squash has
  // already been set off.
  EXPECT_FLOAT_EQ(run.obj("Alarm").get<engine::AudioSource>()->volume(), 1);
  d.CanSlowDown();
  EXPECT_FALSE(run.active("Fizzwick"));
  run.run_for(1);
  // With fadeSpeed 0.5, one second takes the volume from 1 to 1 - 0.5 * 1 = 0.5; the margin allows
  // for the size of a frame.
  EXPECT_NEAR(run.obj("Alarm").get<engine::AudioSource>()->volume(), 0.5f, 0.02f);
  EXPECT_NEAR(run.obj("Machines").get<engine::AudioSource>()->volume(), 0.5f, 0.02f);
  // The thirteen seconds count from the beginning of the run, not from CanSlowDown: 1 + 1 + 10.9 =
  // 12.9 s is still too early, and 0.2 s more passes the mark.
  run.run_for(10.9);
  EXPECT_EQ(run.e->scene_name(), "DeathFixture");
  run.run_for(0.2);
  EXPECT_EQ(run.e->scene_name(), "EndAnimationWarehouse 1");
}

TEST(DeathCutScenes, TheGrowlSwellsToItsMaximumFadesOnStopAndStaysSilent) {
  test::WarehouseRun run(kDeathScenes);
  run.start("DeathFixture");
  auto& m = run.the<EndDeathAnimationManager>();
  engine::AudioSource& growl = *run.obj("Growl").get<engine::AudioSource>();
  EXPECT_FALSE(run.active("Dark"));
  float loudest = 0;
  // The peak is gathered on every step, because an overshoot lasting one frame would be missed by
  // a look at the end. At speed 2 a frame adds 2 * kDt, which is the overshoot allowed below.
  for (int i = 0; i < 120; ++i) {
    run.step();
    loudest = std::max(loudest, growl.volume());
  }
  // It stops one step above the maximum at most.
  EXPECT_GE(loudest, 0.6f);
  EXPECT_LE(loudest, 0.6f + 2 * test::kDt + 1e-4f);
  m.StopIt();
  run.run_for(1);
  EXPECT_EQ(growl.volume(), 0);
  // A second silent second shows that the growl does not swell again by itself after StopIt; only
  // MoveIt below raises it.
  run.run_for(1);
  EXPECT_EQ(growl.volume(), 0);
  m.MoveIt();
  run.run_for(0.1);
  EXPECT_GT(growl.volume(), 0);

  // The clip lasts 3 s and no frame runs before the stop, so it is stopSqush3 that ends it and not
  // the end of the clip.
  m.Squish3();
  EXPECT_TRUE(run.obj("Squish3").get<engine::AudioSource>()->playing());
  m.stopSqush3();
  EXPECT_FALSE(run.obj("Squish3").get<engine::AudioSource>()->playing());
  m.DarkIt();
  EXPECT_TRUE(run.active("Dark"));
  m.GoNext();
  run.step();
  EXPECT_EQ(run.e->scene_name(), "EndUiAnimations");
  EXPECT_EQ(run.hub->ads().stats().interstitial_show_calls, 1);
}

}  // namespace
