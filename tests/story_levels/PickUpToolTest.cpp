// The tool pick-up: take it (line, frozen walking, tool in the hand), the
// volume blocked until the cage has used the tool, then the put-back.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "story/levels/PickUpTool.h"
#include "story/levels/TriggerNibbet.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_flow/StoryRun.h"

namespace {

using story_test::StoryRun;

// The bench and the cage point at each other, so both behaviours must be in one scene. The hammer
// exists twice, under the rig and under the bench, and the test tells who holds it by which copy
// is active. The bench's box covers z 3 to 5 and the cage's covers 11 to 13 on x and z, so neither
// position used below touches the cage. The hint and the subtitle start hidden, so seeing them
// active later means the pick-up showed them.
const char* kToolScene = R"(scene: ToolFixture
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [30, 0.1, 30]}}]
  - template: Story/FPSController
    name: FPSController
    position: [0, 0.9, -6]
    children: [{name: Hammer}]
  - name: Bench
    position: [0, 1, 4]
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - audio: {clip: pickUp, length: 0.3}
      - behaviour: PickUpTool
        fields:
          Text01: "A hammer. Heavy enough for a padlock."
          _TriggerNibbet: Cage
          PickUpSound: Bench
          ToolOnPlayerHand: FPSController/Hammer
          Tool: Bench/Hammer
          E: Canvas/E
          Subtitle: Canvas/Subtitle
          PlayerText: Canvas/Subtitle/PlayerLine/Text
          PlayerTextGB: Canvas/Subtitle/PlayerLine
          InkyTextGB: Canvas/Subtitle/InkyLine
    children: [{name: Hammer}]
  # The cage's trigger, far from the bench; only its IsDone matters here.
  - name: Cage
    position: [12, 1, 12]
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: TriggerNibbet
        fields:
          _PickUpTool: Bench
          Thankyou: Cage/Thanks
          NormalNibbet: Cage/Thanks
          AnimNibbet: Cage/Thanks
          oldLock: Cage/Thanks
          oldDoor: Cage/Thanks
          newLock: Cage/Thanks
          newDoor: Cage/Thanks
          ShatterSound: Bench
          ToolAnimation: Cage
          E: Canvas/E
          Subtitle: Canvas/Subtitle
          PlayerText: Canvas/Subtitle/PlayerLine/Text
          PlayerTextGB: Canvas/Subtitle/PlayerLine
          InkyText: Canvas/Subtitle/PlayerLine/Text
          InkyTextGB: Canvas/Subtitle/InkyLine
      - animator: {bools: [Hit]}
    children: [{name: Thanks}]
  - name: Canvas
    components: [{canvas: {}}]
    children:
      - {name: E, active: false}
      - name: Subtitle
        active: false
        children:
          - {name: PlayerLine, children: [{name: Text, components: [{text: {text: ""}}]}]}
          - {name: InkyLine}
)";

// Outside the bench's box, whose near face is at z = 3, and at the height the rig starts with.
constexpr engine::Vec3 kAway{0, 0.9, -6};
constexpr engine::Vec3 kAtBench{0, 0.9, 4};

// One run goes through the whole life of the tool, and the order matters: each part starts from
// the flags that the part before it left behind.
TEST(PickUpTool, TakeBlockedUntilTheCageUsesTheToolThenPutBackAndInert) {
  StoryRun run(kToolScene);
  run.start("ToolFixture");
  auto& tool = run.the<PickUpTool>();
  auto& cage = run.the<TriggerNibbet>();
  // Set by hand so that the later check for false can only pass if taking the tool cleared it.
  cage.IsDone = true;  // the cage's talk is over
  auto* sound = run.obj("Bench").get<engine::AudioSource>();
  // The speed factor is static and outlives a run, so it gets a known value before the test
  // watches it go to 0 and back to 1.
  FirstPersonController::SpeedM = 1;
  EXPECT_FALSE(run.active("FPSController/Hammer"));
  EXPECT_TRUE(run.active("Bench/Hammer"));

  run.use();  // away from the bench: nothing
  EXPECT_FALSE(tool.HasTool);

  // put_player also steps a frame, so the volume has noticed the player before the hint is
  // checked.
  run.put_player(kAtBench);
  EXPECT_TRUE(run.active("Canvas/E"));
  run.use();
  EXPECT_TRUE(tool.HasTool);
  EXPECT_TRUE(tool.IsDone);
  EXPECT_TRUE(run.active("FPSController/Hammer"));
  EXPECT_FALSE(run.active("Bench/Hammer"));
  EXPECT_TRUE(run.active("Canvas/Subtitle/PlayerLine"));
  EXPECT_FALSE(run.active("Canvas/Subtitle/InkyLine"));
  EXPECT_FALSE(run.active("Canvas/E"));
  EXPECT_EQ(run.obj("Canvas/Subtitle/PlayerLine/Text").get<engine::Text>()->text, "A hammer. Heavy enough for a padlock.");
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_TRUE(sound->playing());
  EXPECT_FALSE(cage.IsDone) << "taking the tool arms the cage";

  run.run_for(1);
  EXPECT_TRUE(run.active("Canvas/Subtitle")) << "the line waits for the next gesture";
  // The player still stands at the bench with the tool in hand, so this gesture could be taken for
  // a put-back. HasTool staying true below shows that it only closed the line.
  run.use();  // dismisses, and does nothing else while IsDone holds
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_TRUE(tool.HasTool);
  // With the line gone, this gesture has nothing to dismiss, so only IsDone holds back the
  // put-back.
  run.use();
  EXPECT_TRUE(tool.HasTool) << "no put-back before the cage has used the tool";

  // Leaving and coming back gives the volume a fresh entry. The hint must stay hidden even then,
  // which shows that the block does not end with the visit.
  run.put_player(kAway);
  EXPECT_FALSE(run.active("Canvas/E"));
  run.put_player(kAtBench);
  EXPECT_FALSE(run.active("Canvas/E")) << "no use hint while IsDone is set";

  // The flag is written directly, so the cage's own scene of breaking the lock is not played here.
  // The player then leaves and re-enters, and the hint is expected on that new entry.
  tool.IsDone = false;  // the cage broke its lock with the tool
  run.put_player(kAway);
  run.put_player(kAtBench);
  EXPECT_TRUE(run.active("Canvas/E"));
  // Silenced first, so that playing() after the gesture proves the put-back started the sound
  // itself.
  sound->stop();
  run.use();
  EXPECT_FALSE(tool.HasTool);
  EXPECT_TRUE(tool.IsDone);
  EXPECT_TRUE(run.active("Bench/Hammer"));
  EXPECT_FALSE(run.active("FPSController/Hammer"));
  EXPECT_FALSE(run.active("Canvas/Subtitle")) << "putting back says nothing";
  EXPECT_TRUE(sound->playing());

  // The put-back set IsDone again and nothing clears it this time, so a fresh entry and a gesture
  // must not hand the tool out a second time.
  run.put_player(kAway);
  run.put_player(kAtBench);
  run.use();
  EXPECT_FALSE(tool.HasTool) << "after the put-back the volume stays inert";
  EXPECT_FALSE(run.active("Canvas/E"));
}

}  // namespace
