// The cut-scene sequencers on small fixtures.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "story/levels/AnimationManager.h"
#include "story/levels/FlashingAlarm.h"
#include "story/levels/HelpPlayerToSprint.h"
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
  // Later counts are compared with this one, so the fixture's own loading does not matter.
  const auto loads = run.e->scene_loads();
  m.FadeIn();
  EXPECT_TRUE(run.active("Fade"));
  run.run_for(0.5);
  // Made while the first load is still pending. It must neither cancel that load nor be merged
  // with it.
  m.FadeIn();
  // Now 1.25 s after the first call, just short of its 1.3 s; the next 0.1 s passes it.
  run.run_for(0.75);
  EXPECT_EQ(run.e->scene_loads(), loads);
  run.run_for(0.1);
  EXPECT_EQ(run.e->scene_name(), "AnimationChaseScene 1");
  EXPECT_EQ(run.e->scene_loads(), loads + 1);
  run.run_for(0.5);
  // The second load was due at 0.5 + 1.3 = 1.8 s and the clock is now at 1.85 s. Only the count
  // shows it, because the scene name is the same after both loads.
  EXPECT_EQ(run.e->scene_loads(), loads + 2);
  EXPECT_EQ(run.e->scene_name(), "AnimationChaseScene 1");
}

// The three cards are active in the fixture, so finding them off after the start shows that the
// manager hid them.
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
  // Set low beforehand so that the 1 read below must come from GoBRRRR and not from the source's
  // starting volume.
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
  // The new scene is looked for after one more frame. It replaces the fixture, so m is not used
  // again.
  run.step();
  EXPECT_EQ(run.e->scene_name(), "EndUiAnimations");
}

// ------------------------------------------------- the gate cut-scene

namespace {
// Builds the scene in three pieces that must stay in this order: the list of sounds continues the
// open "children:" of the first piece, and the Director's fields name the objects made before it.
std::string gate_fixture() {
  std::string s = R"(scene: GateFixture
objects:
  - name: Alarm
    components: [{behaviour: FlashingAlarm, fields: {Alarm: true}}]
  - name: Gate
    components: [{animator: {bools: [Open]}}]
  - name: Cook
    components: [{animator: {bools: [FizzCome]}}]
  - name: Splash
    components: [{particles: {looping: false, duration: 1}}]
  - name: Sounds
    children:
)";
  // Each name serves as both object and clip. The length of 5 s keeps a sound playing well beyond
  // the few frames a test runs before checking it.
  for (const char* n : {"Warning", "Ghrrr", "Squish", "MetalHit", "Smash2", "Walking2", "Yes", "FadeUp", "AlarmS",
                        "Walking3", "FastDoor", "VeryFastDoor"})
    s += std::string("      - {name: ") + n + ", components: [{audio: {clip: " + n + ", length: 5}}]}\n";
  s += R"(  - name: Director
    components:
      - behaviour: AnimationManager
        fields:
          WarningSFX: Sounds/Warning
          GhrrrSFX: Sounds/Ghrrr
          _FlashingAlarm: Alarm
          SquishSFX: Sounds/Squish
          MetalHitSFX: Sounds/MetalHit
          Smash2SFX: Sounds/Smash2
          Walking2SFX: Sounds/Walking2
          YESSFX: Sounds/Yes
          FadeUpSFX: Sounds/FadeUp
          AlarmSFX: Sounds/AlarmS
          Walking3SFX: Sounds/Walking3
          FastDoorOpeningSFX: Sounds/FastDoor
          VERYFastDoorgSFX: Sounds/VeryFastDoor
          DoorAnim: Gate
          FizzwickAnim: Cook
          SplashP: Splash
)";
  return s;
}
}  // namespace

TEST(GateCutscene, StartSwitchesTheAlarmOffClearsTheSprintFlagAndSplashesAt19_5Seconds) {
  // The flag is static and outlives any scene, so it is set before the load; the Alarm field
  // likewise starts as true. Both must be seen to change from true to false.
  HelpPlayerToSprint::DiedOnce = true;
  StoryRun run(gate_fixture());
  run.start("GateFixture");
  auto& alarm = run.the<FlashingAlarm>();
  EXPECT_FALSE(alarm.Alarm);
  EXPECT_FALSE(HelpPlayerToSprint::DiedOnce);
  run.run_for(19.4);
  EXPECT_FALSE(run.obj("Splash").get<engine::ParticleEffect>()->playing());
  // The checks at 19.4 s and 19.6 s enclose the 19.5 s mark. The splash lasts 1 s without looping,
  // so 0.1 s in it is still playing.
  run.run_for(0.2);
  EXPECT_TRUE(run.obj("Splash").get<engine::ParticleEffect>()->playing());
  EXPECT_TRUE(run.obj("Sounds/Squish").get<engine::AudioSource>()->playing());
}

// Calls the events by their names as strings, so renaming a method of the manager breaks this test
// even if its C++ callers are updated.
TEST(GateCutscene, EventsPlayTheirSoundsDriveTheAnimatorsAndTheLastLoadsTheChase) {
  StoryRun run(gate_fixture());
  run.start("GateFixture");
  auto& m = run.the<AnimationManager>();
  auto playing = [&](const char* n) { return run.obj(std::string("Sounds/") + n).get<engine::AudioSource>()->playing(); };
  struct Event {
    const char* op;
    const char* sound;
  };
  // Several operations differ in name from the sound they play, such as WalkingSFX with Walking2
  // and Walking with Walking3. The order counts too: CloseGate follows OpenDoor, which leaves the
  // gate's Open flag false for the check after the loop.
  const Event events[] = {{"MetalHit", "MetalHit"}, {"Smashh2", "Smash2"}, {"WalkingSFX", "Walking2"}, {"YESSS", "Yes"},
                          {"FadeUp", "FadeUp"},     {"Walking", "Walking3"}, {"GRRR", "Ghrrr"},      {"RobotWarn", "Warning"},
                          {"OpenDoor", "FastDoor"}, {"CloseGate", "VeryFastDoor"}};
  for (const Event& ev : events) {
    run.e->call_operation(m, ev.op);
    EXPECT_TRUE(playing(ev.sound)) << ev.op;
  }
  run.e->call_operation(m, "MuteWalking");
  EXPECT_TRUE(run.obj("Sounds/Walking2").get<engine::AudioSource>()->mute);
  run.e->call_operation(m, "Walking3Stop");
  // The Walking event in the loop started this sound and its 5 s are not over, so it is silent
  // only because it was stopped.
  EXPECT_FALSE(playing("Walking3"));
  EXPECT_FALSE(run.obj("Gate").get<engine::Animator>()->get_bool("Open")) << "CloseGate came last";
  m.OpenDoor();
  EXPECT_TRUE(run.obj("Gate").get<engine::Animator>()->get_bool("Open"));
  m.FizzwickComeThrugh();
  EXPECT_TRUE(run.obj("Cook").get<engine::Animator>()->get_bool("FizzCome"));
  // The alarm event starts the alarm value moving.
  auto& alarm = run.the<FlashingAlarm>();
  // A control run: the start switched the alarm off, so ten frames must leave the amount at
  // exactly 0. The same ten frames after Alarm() must raise it.
  run.step(10);
  EXPECT_EQ(alarm.alarmAmount, 0);
  m.Alarm();
  EXPECT_TRUE(playing("AlarmS"));
  run.step(10);
  EXPECT_GT(alarm.alarmAmount, 0);
  m.EndOfAnimation();
  run.step();
  EXPECT_EQ(run.e->scene_name(), "Warehouse4");
}
