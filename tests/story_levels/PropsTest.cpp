// The restaurant props and small triggers: one-line remarks, the talking fish,
// the cashier's head, presence volumes, the corridor scare, the wake-up, the
// sprint hint, the free-look camera, the follow light, the sound hooks and
// the 3D button.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/AimConstraint.h"
#include "engine/ui/Text.h"
#include "story/levels/BoxTrigger.h"
#include "story/levels/Button3D.h"
#include "story/levels/CameraLookAround.h"
#include "story/levels/FishWhentSleep.h"
#include "story/levels/HelpPlayerToSprint.h"
#include "story/levels/InkleyTriggerLook.h"
#include "story/levels/StepFootClawdorWalking.h"
#include "story/levels/TargetManegment.h"
#include "story/levels/Trigger.h"
#include "story/levels/flashLight.h"
#include "story/levels/wakeUpManager.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_flow/StoryRun.h"

namespace {

using story_test::StoryRun;

// The volume's box covers z 3 to 5, so this point is well outside it and kInVolume is at its
// middle in x and z.
constexpr engine::Vec3 kAway{0, 0.9, -6};
constexpr engine::Vec3 kInVolume{0, 0.9, 4};

// A floor, the player rig away from a trigger volume at (0, 1, 4) that
// carries `behaviour` with `fields`, and a subtitle box; `extra` adds objects.
std::string fixture(const std::string& behaviour, const std::string& fields, const std::string& extra = "") {
  // The pieces are pasted into YAML as text. `fields` lands inside braces, so it must be
  // comma-separated pairs, and an empty string gives an empty map. `extra` continues the objects
  // list, so its entries need the same two-space indent. The crate has a kinematic body so that
  // tests can move a collider other than the player through the volume.
  return R"(scene: Fixture
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [30, 0.1, 30]}}]
  - template: Story/FPSController
    name: FPSController
    position: [0, 0.9, -6]
  - name: Volume
    position: [0, 1, 4]
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: )" + behaviour + R"(
        fields: {)" + fields + R"(}
  - name: Crate
    position: [3, 0.5, -6]
    components: [{collider: {box: [1, 1, 1]}}, {rigidbody: {kinematic: true}}]
  - name: Canvas
    components: [{canvas: {}}]
    children:
      - name: E
      - name: Subtitle
        children:
          - {name: PlayerLine, children: [{name: Text, components: [{text: {text: ""}}]}]}
          - {name: InkyLine}
)" + extra;
}

// Both remark behaviours take the same field names, so one string serves both. The text is quoted
// inside the YAML, and the test below compares the shown line with it word for word.
const char* kLineFields =
    "Text01: \"Somebody left this here on purpose.\", E: Canvas/E, Subtitle: Canvas/Subtitle, "
    "PlayerTextGB: Canvas/Subtitle/PlayerLine, InkyTextGB: Canvas/Subtitle/InkyLine, "
    "PlayerText: Canvas/Subtitle/PlayerLine/Text";

// ---------------------------------------------------------- one-line remarks

struct RemarkCase {
  // Pasted into the fixture as the behaviour's name and also used as the name of the test case, so
  // it must suit both.
  const char* behaviour;
  bool usesPress;  // the gesture is a press (BoxTrigger) or a release (FishWhentSleep)
};

class OneLineRemark : public ::testing::TestWithParam<RemarkCase> {};

// Runs once for each kind. What differs is which edge of the pointer counts as the gesture; the
// sequence of line, dismissal and spent volume is the same.
TEST_P(OneLineRemark, FirstGestureShowsTheLineSecondHidesItThirdDoesNothing) {
  const RemarkCase c = GetParam();
  StoryRun run(fixture(c.behaviour, kLineFields));
  run.start("Fixture");
  FirstPersonController::SpeedM = 1;
  auto& in = run.e->input();
  // A press and a release in two frames; the gesture is one of the two
  // edges, and the state after the other edge alone must not have changed.
  auto gesture = [&] {
    // The state is read before the press and again before the release, so a change is pinned to
    // one edge. For a kind that acts on release, the press must leave the subtitle as it was, and
    // the other way round.
    const bool before = run.active("Canvas/Subtitle");
    in.press(engine::Key::Mouse0);
    run.step();
    if (!c.usesPress) EXPECT_EQ(run.active("Canvas/Subtitle"), before) << "a press used the volume";
    const bool after_press = run.active("Canvas/Subtitle");
    in.release(engine::Key::Mouse0);
    run.step();
    if (c.usesPress) EXPECT_EQ(run.active("Canvas/Subtitle"), after_press) << "a release used the volume";
  };
  // The fixture leaves the hint and the subtitle active, so they are hidden here; otherwise the
  // checks for showing them would pass without the behaviour doing anything.
  run.obj("Canvas/Subtitle").set_active(false);
  run.obj("Canvas/E").set_active(false);

  gesture();  // outside the volume
  EXPECT_FALSE(run.active("Canvas/Subtitle"));

  run.put_player(kInVolume);
  EXPECT_TRUE(run.active("Canvas/E"));

  gesture();
  EXPECT_TRUE(run.active("Canvas/Subtitle"));
  EXPECT_TRUE(run.active("Canvas/Subtitle/PlayerLine"));
  EXPECT_FALSE(run.active("Canvas/Subtitle/InkyLine"));
  EXPECT_FALSE(run.active("Canvas/E"));
  EXPECT_EQ(run.obj("Canvas/Subtitle/PlayerLine/Text").get<engine::Text>()->text, "Somebody left this here on purpose.");
  // Walking is frozen while the line is up, and the dismissal below must give the speed back.
  EXPECT_EQ(FirstPersonController::SpeedM, 0);

  gesture();
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);

  gesture();  // still inside, but the volume is spent until the player comes back
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);

  // Only a new entry arms the volume, so the player has to be seen outside for a frame before he
  // returns.
  run.put_player(kAway);
  run.put_player(kInVolume);
  gesture();
  EXPECT_TRUE(run.active("Canvas/Subtitle")) << "re-entering arms the volume again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, OneLineRemark,
                         ::testing::Values(RemarkCase{"BoxTrigger", true}, RemarkCase{"FishWhentSleep", false}),
                         [](const auto& info) { return std::string(info.param.behaviour); });

// The player never leaves in this test. Only the crate goes in and out, so a cleared IsInside
// means the behaviour did not check who left.
TEST(OneLineRemark, OnlyTheFishRemarkTakesAnyColliderLeavingAsThePlayerLeaving) {
  for (const char* kind : {"BoxTrigger", "FishWhentSleep"}) {
    StoryRun run(fixture(kind, kLineFields));
    run.start("Fixture");
    run.put_player(kInVolume);
    // Half a unit to the side, the one-unit crate spans x 0 to 1 and stays within the volume's -1
    // to 1. The frame after each move lets the entry and the exit be noticed separately.
    run.obj("Crate").set_position(kInVolume + engine::Vec3{0.5f, 0, 0});
    run.step();
    run.obj("Crate").set_position({8, 0.5, 8});
    run.step();
    // The two behaviours are separate types, so the flag is fetched by kind. It must still be true
    // for BoxTrigger and false for FishWhentSleep.
    const bool inside = std::string(kind) == "BoxTrigger" ? run.the<BoxTrigger>().IsInside : run.the<FishWhentSleep>().IsInside;
    EXPECT_EQ(inside, std::string(kind) == "BoxTrigger") << kind;
  }
}

// ------------------------------------------------------------ the fish tank

TEST(FishTank, TalksExactlyWhileThePlayerStandsAtTheGlass) {
  // No fixture here: this runs on the game's own SampleScene, so the object paths and positions
  // below must match that scene.
  StoryRun run;
  run.start("SampleScene");
  EXPECT_TRUE(run.active("FishTank/NormalFish/RelaxedFish"));
  EXPECT_FALSE(run.active("FishTank/NormalFish/CrazyFish"));
  // Compared with later instead of a fixed 1, because the static speed may hold whatever the scene
  // or an earlier test left in it.
  const float speed = FirstPersonController::SpeedM;
  run.put_player({-6.4f, 0.9f, 0.5f});
  EXPECT_TRUE(run.logged("Spaming?"));
  EXPECT_TRUE(run.active("Canvas/Subtitle/FishLine"));
  EXPECT_TRUE(run.active("FishTank/NormalFish/CrazyFish"));
  EXPECT_FALSE(run.active("FishTank/NormalFish/RelaxedFish"));
  EXPECT_FALSE(run.active("Canvas/Subtitle/SpaceToSkip"));
  EXPECT_NE(run.obj("Canvas/Subtitle/FishLine/Text").get<engine::Text>()->text, "");
  EXPECT_EQ(FirstPersonController::SpeedM, speed) << "the fish does not freeze walking";
  // Two seconds pass with no gesture, so the line is held up by presence alone and does not time
  // out.
  run.run_for(2);
  EXPECT_TRUE(run.active("Canvas/Subtitle/FishLine"));
  run.put_player({0, 0.9f, -3.5f});
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_FALSE(run.active("FishTank/NormalFish/CrazyFish"));
  EXPECT_TRUE(run.active("FishTank/NormalFish/RelaxedFish"));
}

// ------------------------------------------------------- the cashier's head

TEST(InkleyTriggerLook, TurnsTowardsThePlayerWithinAboutItsTimeAndBackWithAFrameOfLag) {
  // Weight climbs by speedLooking per second until it passes 1.1, while the constraint's own
  // weight stops at 1. At speed 2 that takes 1.1 / 2 = 0.55 s.
  StoryRun run(fixture("InkleyTriggerLook", "IkTargeter: Head, speedLooking: 2", R"(  - name: Head
    components: [{aim_constraint: {weight: 0}}]
)"));
  run.start("Fixture");
  auto& look = run.the<InkleyTriggerLook>();
  auto* aim = run.obj("Head").get<engine::AimConstraint>();
  run.put_player(kInVolume);
  ASSERT_TRUE(look.IsClose);
  // 0.45 s at speed 2 gives about 0.9, still short of 1. The 0.15 s that follow bring the time to
  // 0.6 s, past the 0.55 s needed.
  run.run_for(1.1 / 2 - 0.1);
  EXPECT_LT(aim->weight(), 1);
  run.run_for(0.15);
  EXPECT_FLOAT_EQ(aim->weight(), 1);
  EXPECT_GE(look.Weight, 1.09f);
  // The climb may overshoot by one frame's worth, 2 / 60 = 0.033, so the limit is about 1.134. The
  // factor 1.01 leaves room for rounding.
  EXPECT_LT(look.Weight, 1.1f + 2 * story_test::kDt * 1.01f) << "stops rising once past 1.1";
  run.put_player(kAway);
  // Read after the frame in which the player left, then compared with what the next frame writes
  // to the constraint. This fixes the order within a frame: the constraint gets the old Weight
  // before Weight changes.
  const float weight = look.Weight;
  run.step();
  EXPECT_FLOAT_EQ(aim->weight(), std::min(1.0f, weight)) << "the weight written is last frame's";
  run.run_for(0.6);
  EXPECT_LE(look.Weight, 0);
  // One more frame is needed because of that lag: Weight is already at or below 0, but the
  // constraint receives it only now.
  run.step();
  EXPECT_FLOAT_EQ(aim->weight(), 0);
}

// ------------------------------------------------------ presence and scares

TEST(Trigger, ThePlayerEnteringSetsItAnyColliderLeavingClearsIt) {
  // The crate and the player share the volume for a while. When the crate leaves, the flag drops
  // although the player is still inside, so IsInside is not a count of who is there.
  StoryRun run(fixture("Trigger", ""));
  run.start("Fixture");
  auto& t = run.the<Trigger>();
  run.obj("Crate").set_position(kInVolume);
  run.step();
  EXPECT_FALSE(t.IsInside) << "only the player marks it";
  run.put_player(kInVolume);
  EXPECT_TRUE(t.IsInside);
  run.obj("Crate").set_position({8, 0.5, 8});
  run.step();
  EXPECT_FALSE(t.IsInside);
}

TEST(TargetManegment, TheCorridorStartsTheCrabOnceAndDestroyRemovesTheManager) {
  // The manager sits on the crab itself and reads the Trigger on Volume, so removing the manager's
  // object also removes the crab.
  StoryRun run(fixture("Trigger", "", R"(  - name: Crab
    components:
      - animator: {bools: [Go]}
      - audio: {clip: creepy, length: 2}
      - behaviour: TargetManegment
        fields: {creepySound: Crab, CrabAnim: Crab, CorridorTrigger: Volume}
)"));
  run.start("Fixture");
  auto& m = run.the<TargetManegment>();
  auto* anim = run.obj("Crab").get<engine::Animator>();
  // Several idle frames with the player outside show that the manager does not start on its own.
  run.step(5);
  EXPECT_FALSE(anim->get_bool("Go"));
  run.put_player(kInVolume);
  EXPECT_TRUE(anim->get_bool("Go"));
  EXPECT_TRUE(run.obj("Crab").get<engine::AudioSource>()->playing());
  EXPECT_TRUE(m.corridorStarted);
  // Reset by hand so that a second start would be visible; left true, the last check could not
  // tell the two apart.
  anim->set_bool("Go", false);
  run.put_player(kAway);
  run.put_player(kInVolume);
  EXPECT_FALSE(anim->get_bool("Go")) << "the corridor acts once";
  // The object is looked up only after a step, when the removal has taken effect. The logged text
  // is matched exactly as the behaviour writes it.
  m.Destroy();
  run.step();
  EXPECT_TRUE(run.logged("sfgdsdfhgdfxg"));
  EXPECT_EQ(run.e->find_including_inactive("Crab"), nullptr);
}

TEST(WakeUpManager, SleepsElevenAndAHalfSecondsUnlessInDebugMode) {
  for (bool debug : {false, true}) {
    // The first literal is wrapped in std::string because two plain literals with a conditional
    // between them cannot be joined with +.
    StoryRun run(fixture("Trigger", "", std::string(R"(  - name: SleepingCam
  - name: Wake
    components:
      - behaviour: wakeUpManager
        fields: {Player: FPSController, SleepingCam: SleepingCam, DebugMode: )") + (debug ? "true" : "false") + "}\n"));
    run.start("Fixture");
    EXPECT_EQ(run.active("FPSController"), debug);
    EXPECT_EQ(run.active("SleepingCam"), !debug);
    // In debug mode the player is already awake after the first frame, so there is no sleep to
    // time.
    if (debug) continue;
    // The two waits bracket 11.5 s: 11.4 s is still asleep, and 11.55 s is awake. The frame that
    // start() already stepped fits within both margins.
    run.run_for(11.4);
    EXPECT_FALSE(run.active("FPSController"));
    run.run_for(0.15);
    EXPECT_TRUE(run.active("FPSController"));
    EXPECT_FALSE(run.active("SleepingCam"));
    EXPECT_TRUE(run.logged("SpawnPlayer"));
  }
}

// DiedOnce is static, so it survives scene loads, and reset_records is what clears it. The test
// restarts the same scene for the first and makes a second run for the second.
TEST(HelpPlayerToSprint, TheHintShowsForThreeSecondsOnlyAfterADeathInThisRun) {
  const std::string scene = fixture("Trigger", "", R"(  - name: HelpUI
  - name: Help
    components: [{behaviour: HelpPlayerToSprint, fields: {HelpUI: HelpUI}}]
)");
  {
    // The inner block destroys this run before the next one is built, leaving DiedOnce true for
    // the reset at the end to clear.
    StoryRun run(scene);
    run.reg.reset_records();
    EXPECT_FALSE(HelpPlayerToSprint::DiedOnce) << "a new run starts without a death";
    run.start("Fixture");
    EXPECT_FALSE(run.active("HelpUI"));
    HelpPlayerToSprint::DiedOnce = true;  // the chaser's kill
    run.start("Fixture");                 // the level restarts
    EXPECT_TRUE(run.active("HelpUI"));
    // 2.9 s and then 3.05 s bracket the three seconds. Afterwards the hint object is gone from the
    // scene, not just inactive, so the next check needs a load to bring it back.
    run.run_for(2.9);
    EXPECT_TRUE(run.active("HelpUI"));
    run.run_for(0.15);
    EXPECT_EQ(run.e->find_including_inactive("HelpUI"), nullptr);
    run.start("Fixture");  // the flag lives on through loads
    EXPECT_TRUE(run.active("HelpUI"));
  }
  // The same scene in a new run. Resetting the records also keeps the death set above from leaking
  // into later tests.
  StoryRun fresh(scene);
  fresh.reg.reset_records();
  EXPECT_FALSE(HelpPlayerToSprint::DiedOnce);
}

// ------------------------------------------------------ cameras and lights

TEST(CameraLookAround, PitchesTheCameraWithinNinetyDegreesAndTurnsItselfIgnoringCamSpeedM) {
  StoryRun run(fixture("Trigger", "", R"(  - name: Rig
    children: [{name: Cam}]
    components: [{behaviour: CameraLookAround, fields: {playerCamera: Rig/Cam, lookSpeed: 2}}]
)"));
  run.start("Fixture");
  // If the look were scaled by this factor, 0 would stop it completely and the angles below would
  // not move.
  FirstPersonController::CamSpeedM = 0;
  auto& look = run.the<CameraLookAround>();
  run.e->input().set_axis("Mouse Y", 1);
  // Six frames of 2 / 60 x 100 = 3.33 degrees make 20. The tolerance of 1 is less than one frame's
  // turn, so a frame too many or too few would fail.
  run.run_for(0.1);
  // 2 x frame time x 100 per frame, downwards for a positive axis.
  EXPECT_NEAR(look.lookPitch, -2 * 0.1 * 100, 1);
  // Unlimited, two more seconds would add 400 degrees, so reaching exactly -90 shows the limit.
  // The Euler angle read back from the camera is the same direction given as 270.
  run.run_for(2);
  EXPECT_FLOAT_EQ(look.lookPitch, -90);
  EXPECT_NEAR(run.obj("Rig/Cam").local_euler_angles().x, 270, 0.5);
  // The pitch axis is released first, so that only the sideways turn of the rig is measured.
  run.e->input().set_axis("Mouse Y", 0);
  run.e->input().set_axis("Mouse X", 0.5f);
  run.run_for(0.3);
  // Half an axis for 0.3 s gives 0.5 x 2 x 0.3 x 100 = 30 degrees, on the rig and not on the
  // camera.
  EXPECT_NEAR(run.obj("Rig").euler_angles().y, 0.5 * 2 * 0.3 * 100, 1.5);
  // The factor is static, so it is put back for the tests that follow.
  FirstPersonController::CamSpeedM = 1;
}

// The torch starts 0.5 to the right of its target on x. Position follows at once, while rotation
// catches up over time.
TEST(FlashLight, KeepsItsStartingOffsetAndTurnsTowardsItsTarget) {
  StoryRun run(fixture("Trigger", "", R"(  - name: Target
    position: [1, 2, 3]
  - name: Torch
    position: [1.5, 2, 3]
    components: [{behaviour: flashLight, fields: {goFollow: Target, speed: 5}}]
)"));
  run.start("Fixture");
  auto& target = run.obj("Target");
  target.set_position({4, 2, 0});
  target.set_euler_angles({0, 90, 0});
  // The target moved to x 4 and turned 90 degrees, and the torch must be at x 4.5, z 0. The offset
  // therefore stays in world axes; turned with the target, it would show up on z.
  run.step();
  const engine::Vec3 p = run.obj("Torch").position();
  EXPECT_NEAR(p.x, 4.5, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // One frame covers part of the 90 degrees but less than 20, and after three more seconds the
  // torch has almost arrived.
  const float yaw1 = run.obj("Torch").euler_angles().y;
  EXPECT_GT(yaw1, 0);
  EXPECT_LT(yaw1, 20) << "eases, does not snap";
  run.run_for(3);
  EXPECT_NEAR(run.obj("Torch").euler_angles().y, 90, 0.5);
}

// -------------------------------------------------------- sound hooks, button

TEST(StepFootClawdorWalking, EachStepShakesTheCameraForThreeTenthsOfASecond) {
  StoryRun run(fixture("Trigger", "", R"(  - name: Cam
    components: [{animator: {bools: [Shake2]}}]
  - name: Clawdor
    components:
      - audio: {clip: step, length: 0.2}
      - behaviour: StepFootClawdorWalking
        fields: {CamAnim: Cam, FootstepSound: Clawdor}
)"));
  run.start("Fixture");
  auto& steps = run.the<StepFootClawdorWalking>();
  auto* cam = run.obj("Cam").get<engine::Animator>();
  // The hook is called directly, and its effects are checked with no step between, so the shake
  // and the sound must start within the call itself.
  steps._FootStepSound();
  EXPECT_TRUE(cam->get_bool("Shake2"));
  EXPECT_TRUE(run.obj("Clawdor").get<engine::AudioSource>()->playing());
  // 0.25 s and then 0.35 s bracket the 0.3 s shake.
  run.run_for(0.25);
  EXPECT_TRUE(cam->get_bool("Shake2"));
  run.run_for(0.1);
  EXPECT_FALSE(cam->get_bool("Shake2"));
}

TEST(Button3D, HoverPushesItInAReleaseOverItRunsItsActionsAndLeavingPopsItOut) {
  // This scene is built by hand because hovering needs a camera: it looks along z, and the switch
  // is straight ahead at its height, so the middle of the screen hits it. The click action turns
  // the lamp off, which is why the lamp starts active.
  StoryRun run(R"(scene: Fixture
objects:
  - name: Cam
    position: [0, 1, 0]
    components: [{camera: {fov: 60}}]
  - name: Lamp
    active: true
  - name: Switch
    position: [0, 1, 3]
    components:
      - collider: {box: [1, 1, 0.2]}
      - audio: {clip: hover, length: 0.1}
      - behaviour: Button3D
        fields: {clickEvent: [{target: Lamp, op: SetActive, arg: false}], MouseOverSound: Switch}
)");
  run.start("Fixture");
  auto& b = run.the<Button3D>();
  auto& in = run.e->input();
  const auto& dev = run.e->device();
  // At three units, half the 60 degree view is 3 x tan 30 = 1.73. A tenth in from the edge is 0.8
  // of that, about 1.39 off centre, well past the switch's half unit.
  in.set_pointer_position({dev.screen_width * 0.1f, dev.screen_height * 0.1f});
  run.step(2);
  EXPECT_FALSE(b.hovered);
  in.set_pointer_position({dev.screen_width * 0.5f, dev.screen_height * 0.5f});
  // Three frames of hovering, so a push repeated per frame would show: one push leaves z at 2.97,
  // three would leave it at 2.91.
  run.step(3);
  EXPECT_TRUE(b.hovered);
  EXPECT_NEAR(run.obj("Switch").position().z, 3 - 0.03, 1e-5) << "pushed in once, not every frame";
  EXPECT_TRUE(run.obj("Switch").get<engine::AudioSource>()->playing());
  // Hovering alone must not run the actions; the tap that follows does.
  EXPECT_TRUE(run.active("Lamp"));
  in.tap(engine::Key::Mouse0);
  run.step();
  EXPECT_FALSE(run.active("Lamp"));
  // Moving off must undo the push exactly, or the switch would creep a little with each hover.
  in.set_pointer_position({dev.screen_width * 0.1f, dev.screen_height * 0.1f});
  run.step(2);
  EXPECT_FALSE(b.hovered);
  EXPECT_NEAR(run.obj("Switch").position().z, 3, 1e-5);
}

}  // namespace
