// The caged villain: his conversation, the freeing with the tool (also on a
// first visit with the tool in hand), his thanks and his following, and
// the all-done door that lets the player out only when all is done.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Text.h"
#include "story/levels/PickUpTool.h"
#include "story/levels/Thankyou.h"
#include "story/levels/TriggerNibbet.h"
#include "story/levels/checkIfEverythingIsDone.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_warehouse_parts/WarehouseRun.h"

namespace {

// West to east: the tool's table (x = -6), the cage (x = 0) and the
// all-done door (x = 6, facing +z). The player starts south of the cage.
const char* kVillainScene = R"(scene: VillainFixture
settings: {nav_agent_radius: 0.3}
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [30, 0.1, 30]}}]
  - template: Story/FPSController
    position: [0, 0.9, -8]
  - name: Table
    position: [-6, 1, 0]
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - audio: {clip: pickUp, length: 0.3}
      - behaviour: PickUpTool
        fields:
          Text01: "A crowbar. This should do."
          _TriggerNibbet: CageTrigger
          PickUpSound: Table#AudioSource
          ToolOnPlayerHand: Hand
          Tool: Table/Crowbar
          E: Canvas/ToolHint
          Subtitle: Canvas/Subtitle
          PlayerText: Canvas/Subtitle/PlayerLine/Text
          PlayerTextGB: Canvas/Subtitle/PlayerLine
          InkyTextGB: Canvas/Subtitle/InkyLine
    children:
      - {name: Crowbar, shape: {box: [0.8, 0.05, 0.05], color: "#c03020"}}
  - name: Hand
    components: [{animator: {bools: [Hit]}}]
  - name: Cage
    children:
      - {name: OldDoor}
      - {name: OldLock}
      - {name: NewDoor, active: false}
      - {name: NewLock, active: false}
      - {name: NormalNibbet}
      - {name: AnimNibbet, active: false}
      - {name: TalkMarker}
  - name: CageTrigger
    position: [0, 1, 0]
    components:
      - collider: {box: [3, 2, 3], trigger: true}
      - audio: {clip: shatter, length: 0.5}
      - behaviour: TriggerNibbet
        fields:
          Text01: "Hey. Who locked you in there?"
          Text02: "Finally! A customer who isn't a patty yet."
          Text03: "Fizzwick locked me up. Get me out and I'll show you the way."
          Text04: "How do I open it?"
          Text05: "Break the lock. There's a crowbar on the table over there."
          Text06: "Fine. Don't go anywhere."
          Text07: "Very funny."
          _PickUpTool: Table
          Thankyou: ThanksZone
          NormalNibbet: Cage/NormalNibbet
          AnimNibbet: Cage/AnimNibbet
          oldLock: Cage/OldLock
          oldDoor: Cage/OldDoor
          newLock: Cage/NewLock
          newDoor: Cage/NewDoor
          ShatterSound: CageTrigger#AudioSource
          ToolAnimation: Hand
          E: Canvas/CageHint
          Subtitle: Canvas/Subtitle
          PlayerText: Canvas/Subtitle/PlayerLine/Text
          PlayerTextGB: Canvas/Subtitle/PlayerLine
          InkyText: Canvas/Subtitle/InkyLine/Text
          InkyTextGB: Canvas/Subtitle/InkyLine
  - name: ThanksZone
    active: false
    position: [0, 1, 0]
    components:
      - collider: {box: [3, 2, 3], trigger: true}
      - behaviour: Thankyou
        fields:
          Text01: "Free! You have no idea how long I was in there."
          Text02: "The vault wants a code."
          Text03: "Come on, I'll stay close behind you."
          Text04: "It's the day this place opened."
          Text05: "One, nine, eight, seven."
          Text06: "Got it."
          OldNibbetTrigger: CageTrigger
          Nibbet: Cage/AnimNibbet
          FollowingNibbet: Follower
          ThankYouTrigger: Cage/TalkMarker
          E: Canvas/CageHint
          Subtitle: Canvas/Subtitle
          PlayerText: Canvas/Subtitle/PlayerLine/Text
          PlayerTextGB: Canvas/Subtitle/PlayerLine
          InkyTextGB: Canvas/Subtitle/InkyLine
          InkyText: Canvas/Subtitle/InkyLine/Text
  - template: Story/Characters/Nibbet
    name: Follower
    position: [1, 0, 1]
    components:
      - nav_agent: {speed: 3, stopping_distance: 1.2}
      - behaviour: NibbetFolowPlayerManager
        fields: {Player: FPSController, Nibbet: Follower, NibbetAnim: Follower, NibbetAnimated: Cage/AnimNibbet}
  - name: AllDoneDoor
    position: [6, 0, 0]
    components:
      - behaviour: checkIfEverythingIsDone
        fields:
          Text01: "I can't leave him locked up in there."
          Text02: "I should put the crowbar back first."
          _PickUpTool: Table
          _Thankyou: ThanksZone
          OpeningDoorSound: AllDoneDoor/Opening#AudioSource
          LockedDoorSound: AllDoneDoor/Locked#AudioSource
          DoorIsLocked: true
          _Collider1: AllDoneVolume
          player: FPSController
          pivot: AllDoneDoor/Hinge
          smooth: 10
          E: Canvas/DoorHint
          Subtitle: Canvas/Subtitle
          PlayerTextGB: Canvas/Subtitle/PlayerLine
          InkyTextGB: Canvas/Subtitle/InkyLine
          PlayerText: Canvas/Subtitle/PlayerLine/Text
    children:
      - name: Hinge
        position: [-0.6, 0, 0]
        children: [{name: Panel, position: [0.6, 1.1, 0]}]
      - {name: Opening, components: [{audio: {clip: doorOpen, length: 0.5}}]}
      - {name: Locked, components: [{audio: {clip: doorLocked, length: 0.3}}]}
  - name: AllDoneVolume
    position: [6, 1, 0]
    components:
      - collider: {box: [2.4, 2, 3], trigger: true}
      - behaviour: Collider2CheckIfAllDone
        fields: {_checkIfEverythingIsDone: AllDoneDoor, E_UI: Canvas/DoorHint}
  - name: Canvas
    components: [{canvas: {}}]
    children:
      - {name: ToolHint, active: false}
      - {name: CageHint, active: false}
      - {name: DoorHint, active: false}
      - name: Subtitle
        active: false
        children:
          - name: PlayerLine
            children: [{name: Text, components: [{text: {text: ""}}]}]
          - name: InkyLine
            children: [{name: Text, components: [{text: {text: ""}}]}]
)";

// Each spot lies within one volume. kAtTable and kAtCage are the centres of theirs in x and z, and
// kAtDoor is 1 m south of the door, inside a volume that reaches z = -1.5. kAway is outside all
// three, so going there counts as leaving whichever one the player was in.
constexpr engine::Vec3 kAtTable{-6, 0.9f, 0};
constexpr engine::Vec3 kAtCage{0, 0.9f, 0};
constexpr engine::Vec3 kAtDoor{6, 0.9f, -1};
constexpr engine::Vec3 kAway{0, 0.9f, -8};

// Loads and starts a fresh fixture for each instance, so a test begins with the villain caged and
// the crowbar on the table. The accessors look a behaviour up by type, which works because the
// scene holds one of each.
struct VillainRun : test::WarehouseRun {
  VillainRun() : WarehouseRun(kVillainScene) { start("VillainFixture"); }
  TriggerNibbet& cage() { return the<TriggerNibbet>(); }
  PickUpTool& tool() { return the<PickUpTool>(); }
  Thankyou& thanks() { return the<Thankyou>(); }
  checkIfEverythingIsDone& door() { return the<checkIfEverythingIsDone>(); }
  // Reads the text whether or not the line is on screen; line_shown() is the one that takes
  // visibility into account.
  std::string player_line() { return obj("Canvas/Subtitle/PlayerLine/Text").get<engine::Text>()->text; }
  std::string villain_line() { return obj("Canvas/Subtitle/InkyLine/Text").get<engine::Text>()->text; }
  // The line on screen, by its speaker.
  std::string line_shown() {
    // The Subtitle parent has to be asked first: the fixture switches off just the parent, and
    // neither speaker's line is marked inactive itself.
    if (!active("Canvas/Subtitle")) return "";
    // The player's line wins if both are on, so an expected "villain: ..." also proves that the
    // player's line was switched off.
    return active("Canvas/Subtitle/PlayerLine") ? "player: " + player_line() : "villain: " + villain_line();
  }
  // Call this only while the crowbar is on the table. Once the villain is free, a use here with
  // the tool in hand puts it back instead. The take's line needs no waiting out, unlike the lines
  // of a conversation.
  void take_tool() {
    put_player(kAtTable);
    use();
    use();  // dismisses the take's line
  }
  // Waits out the 0.4 s a line stays, then dismisses it.
  void next_line() {
    // 0.45 s is just past the 0.4 s hold. A shorter wait would have the gesture ignored and leave
    // the same line up.
    run_for(0.45);
    use();
  }
  // Needs the crowbar still on the table. The 1.1 s outlasts the second between the lock breaking
  // and ThanksZone switching on, so on return the player already stands inside the active thanks
  // volume.
  void free_villain() {
    take_tool();
    put_player(kAtCage);
    use();
    run_for(1.1);
  }
};

// Goes through the cage's states in order: the talk runs dialogueStep from 1 to 7 and back to 0,
// IsDone then keeps the cage quiet, and taking the crowbar clears IsDone so that the next use
// breaks the lock.
TEST(CagedVillain, TheConversationPlaysOnceLaterVisitsWithoutTheToolDoNothingAndTheToolFreesHim) {
  VillainRun run;
  run.put_player(kAtCage);
  EXPECT_TRUE(run.active("Canvas/CageHint"));
  run.use();
  EXPECT_FALSE(run.active("Canvas/CageHint"));
  // SpeedM belongs to the class, not to one controller. It is 0 while a conversation holds the
  // player and 1 once he may walk again.
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  const char* lines[] = {
      "player: Hey. Who locked you in there?",
      "villain: Finally! A customer who isn't a patty yet.",
      "villain: Fizzwick locked me up. Get me out and I'll show you the way.",
      "player: How do I open it?",
      "villain: Break the lock. There's a crowbar on the table over there.",
      "player: Fine. Don't go anywhere.",
      "villain: Very funny.",
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(run.cage().dialogueStep, i + 1);
    EXPECT_EQ(run.line_shown(), lines[i]);
    // A use gesture within 0.4 s of the line does not move on.
    run.run_for(0.2);
    // Only 0.2 s of the 0.4 s has passed, so the step must stay. next_line() then waits a full
    // 0.45 s more, enough even if the hold were counted from this gesture.
    run.use();
    EXPECT_EQ(run.cage().dialogueStep, i + 1);
    run.next_line();
  }
  EXPECT_EQ(run.cage().dialogueStep, 0);
  // Phase 2 is reached by way of the conversation; freeing him on a first visit with the tool
  // leaves the phase at 1.
  EXPECT_EQ(run.cage().visitPhase, 2);
  EXPECT_TRUE(run.cage().IsDone);
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  // Talking alone must not free him. This also gives the later check of the broken lock a known
  // starting state.
  EXPECT_TRUE(run.active("Cage/OldLock"));

  // Out and back in without the tool: no hint, and the use gesture does nothing.
  run.put_player(kAway);
  // Two separate moves, each with its own frames, let the volume see the player leave and then
  // enter again.
  run.put_player(kAtCage);
  EXPECT_FALSE(run.active("Canvas/CageHint"));
  run.use();
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(run.cage().dialogueStep, 0);
  // A visit that shows nothing must not hold the player either, since there would be no line to
  // dismiss to get his speed back.
  EXPECT_EQ(FirstPersonController::SpeedM, 1);

  // Taking the crowbar arms the cage again; back at it, the use gesture breaks the lock.
  run.take_tool();
  // The table is linked to the cage through _TriggerNibbet. Without this reset the cage would stay
  // as quiet as on the visit just before.
  EXPECT_FALSE(run.cage().IsDone);
  run.put_player(kAtCage);
  EXPECT_TRUE(run.active("Canvas/CageHint"));
  run.use();
  EXPECT_TRUE(run.logged("Break lock"));
  EXPECT_FALSE(run.active("Cage/OldLock"));
  EXPECT_TRUE(run.active("Cage/AnimNibbet"));
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
}

TEST(CagedVillain, WithTheToolOnTheFirstVisitHeIsFreedWithoutALine) {
  VillainRun run;
  run.take_tool();
  // Both are asserted because the rest depends on them: HasTool decides that the use breaks the
  // lock instead of starting the talk, and the table's IsDone has to be true here for its later
  // clearing to mean anything.
  ASSERT_TRUE(run.tool().HasTool);
  ASSERT_TRUE(run.tool().IsDone);
  run.put_player(kAtCage);
  run.use();
  EXPECT_TRUE(run.logged("Break lock"));
  EXPECT_FALSE(run.active("Canvas/Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_TRUE(run.cage().IsDone);
  // Still 1, although IsDone is set: no conversation took place, so the phase did not move on to
  // 2.
  EXPECT_EQ(run.cage().visitPhase, 1);
  // All six parts differ from the fixture's start, where the old door, old lock and NormalNibbet
  // are on and the other three off. None of these checks can pass unless the lock was broken.
  EXPECT_FALSE(run.active("Cage/OldDoor"));
  EXPECT_FALSE(run.active("Cage/OldLock"));
  EXPECT_TRUE(run.active("Cage/NewDoor"));
  EXPECT_TRUE(run.active("Cage/NewLock"));
  EXPECT_FALSE(run.active("Cage/NormalNibbet"));
  EXPECT_TRUE(run.active("Cage/AnimNibbet"));
  EXPECT_EQ(run.obj("CageTrigger").get<engine::AudioSource>()->starts(), 1u);
  // The swing of the tool, and the tool may go back now.
  EXPECT_TRUE(run.on<engine::Animator>("Hand").get_bool("Hit"));
  EXPECT_FALSE(run.tool().IsDone);
  // Hit is a short pulse: set when the lock breaks and down again within 0.25 s.
  run.run_for(0.25);
  EXPECT_FALSE(run.on<engine::Animator>("Hand").get_bool("Hit"));
  // His thanks switch on a second after the lock broke.
  EXPECT_FALSE(run.active("ThanksZone"));
  // Together with the 0.25 s above this makes 1.05 s since the lock broke, just past the one
  // second delay.
  run.run_for(0.8);
  EXPECT_TRUE(run.active("ThanksZone"));
  EXPECT_TRUE(run.thanks().NibbetIsFree);
}

// SpeackN chooses the talk and IsDone blocks it. The first talk shows Text01 and Text03 and leaves
// SpeackN at 2; the second shows Text02, Text04, Text05 and Text06.
TEST(VillainThanks, TheFirstTalkEndsWithHimFollowingAndTheSecondWaitsForTheKeypad) {
  VillainRun run;
  run.free_villain();
  // The player stood in the volume as it switched on: the hint shows.
  EXPECT_TRUE(run.thanks().IsInside);
  EXPECT_TRUE(run.active("Canvas/CageHint"));
  // CageTrigger and ThanksZone have the same place and size and share one hint. With the cage's
  // volume off, the two do not compete for the hint and the use gesture.
  EXPECT_FALSE(run.active("CageTrigger"));
  EXPECT_FALSE(run.active("Follower"));
  run.use();
  EXPECT_EQ(run.line_shown(), "villain: Free! You have no idea how long I was in there.");
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  run.next_line();
  EXPECT_EQ(run.line_shown(), "villain: Come on, I'll stay close behind you.");
  run.next_line();
  EXPECT_EQ(run.line_shown(), "");
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  // The villain in the cage and the one who follows are two objects. They change over together as
  // the talk ends, so that he is not seen twice.
  EXPECT_FALSE(run.active("Cage/AnimNibbet"));
  EXPECT_TRUE(run.active("Follower"));
  EXPECT_FALSE(run.active("Cage/TalkMarker"));
  EXPECT_EQ(run.thanks().SpeackN, 2);
  // Nothing more here until the vault keypad re-arms him.
  run.run_for(0.5);
  // Half a second is longer than the 0.4 s hold, so the silence comes from the talk being over and
  // not from a gesture made too early.
  run.use();
  EXPECT_EQ(run.line_shown(), "");

  run.thanks().IsDone = false;  // as the vault keypad does
  // SpeackN was already 2, as checked above; the keypad's full pair of writes is repeated here.
  run.thanks().SpeackN = 2;
  run.put_player(kAway);
  run.put_player(kAtCage);
  run.use();
  const char* second[] = {"player: The vault wants a code.", "villain: It's the day this place opened.",
                          "villain: One, nine, eight, seven.", "player: Got it."};
  // The use before the loop showed the first line, so the fourth next_line() closes the talk and
  // takes dialogueStep back to 0.
  for (const char* line : second) {
    EXPECT_EQ(run.line_shown(), line);
    run.next_line();
  }
  EXPECT_EQ(run.line_shown(), "");
  EXPECT_EQ(run.thanks().dialogueStep, 0);
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
}

TEST(VillainThanks, TheFollowerWalksAfterThePlayerAndStopsCloseBy) {
  VillainRun run;
  run.free_villain();
  run.use();
  // The first talk has two lines. Dismissing the second is what switches the follower on.
  run.next_line();
  run.next_line();
  ASSERT_TRUE(run.active("Follower"));
  run.put_player({0, 0.9f, 8});
  // He starts near (1, 0, 1), about 7.1 m from the player. At speed 3 with a stopping distance of
  // 1.2 he needs about 2 s, so he is still walking after 0.5 s and has long stopped 5 s later.
  run.run_for(0.5);
  EXPECT_TRUE(run.on<engine::Animator>("Follower").get_bool("walk"));
  run.run_for(5);
  // Measured to the floor point below the player, because the follower's origin is at height 0 and
  // the player's at 0.9. The limit of 1.6 allows 0.4 m over the stopping distance.
  EXPECT_LT(engine::distance(run.obj("Follower").position(), {0, 0, 8}), 1.6f);
  EXPECT_FALSE(run.on<engine::Animator>("Follower").get_bool("walk"));
}

// Takes the tasks one at a time and tries the door after each. The locked sound's count runs on
// through the test: 1, then 2, then still 2 when the door unlocks silently.
TEST(AllDoneDoor, TellsWhatIsLeftUnlocksSilentlyWhenAllIsDoneAndThenOpens) {
  VillainRun run;
  const auto& locked = *run.obj("AllDoneDoor/Locked").get<engine::AudioSource>();
  // Goes away first because the door gives one locked answer per stay; without leaving, a second
  // try would do nothing.
  auto try_door = [&run] {
    run.put_player(kAway);
    run.put_player(kAtDoor);
    run.use();
  };
  // Before the villain is free.
  try_door();
  EXPECT_EQ(run.line_shown(), "player: I can't leave him locked up in there.");
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_EQ(locked.starts(), 1u);
  run.use();  // dismisses the line
  EXPECT_EQ(run.line_shown(), "");
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  run.use();  // nothing more during this stay
  EXPECT_EQ(locked.starts(), 1u);

  // One task left: the villain is free, the crowbar still in hand.
  run.free_villain();
  try_door();
  EXPECT_EQ(run.line_shown(), "player: I should put the crowbar back first.");
  EXPECT_EQ(locked.starts(), 2u);
  // One task out of two is not enough: he is free, but HasTool is still true.
  EXPECT_TRUE(run.door().DoorIsLocked);
  run.use();

  // The crowbar back on its table: the first use unlocks without a line, the next opens.
  run.put_player(kAtTable);
  // The table accepts the crowbar because breaking the lock cleared its IsDone.
  run.use();
  ASSERT_FALSE(run.tool().HasTool);
  try_door();
  EXPECT_FALSE(run.door().DoorIsLocked);
  EXPECT_FALSE(run.door().isOpen);
  EXPECT_EQ(run.line_shown(), "");
  EXPECT_EQ(locked.starts(), 2u);
  // Same stay, no leaving in between: the silent unlocking does not use up the visit as a locked
  // answer does.
  run.use();
  EXPECT_TRUE(run.door().isOpen);
  EXPECT_FLOAT_EQ(run.door().openAngle, -90);  // the player is behind it (south)
  run.run_for(1);
  // The panel's centre is 0.6 m from the hinge, so a full turn of -90 puts it at z = 0.6, away
  // from the player at z = -1. The tolerance accepts any turn past about 66 degrees, as 0.6 *
  // sin(66.4) is 0.55.
  EXPECT_NEAR(run.obj("AllDoneDoor/Hinge/Panel").position().z, 0.6f, 0.05f);
  // It closes once the player has left its volume.
  run.put_player(kAway);
  // This is the flag, which drops as soon as he is out; the panel may still be swinging. It has to
  // be false for the next use to open the door.
  EXPECT_FALSE(run.door().isOpen);
  // From the north side it swings the other way.
  run.put_player({6, 0.9f, 1});
  run.use();
  EXPECT_FLOAT_EQ(run.door().openAngle, 90);
}

// DoorIsLocked is true from the fixture, yet the prompt offers to open the door: the text depends
// on IsLocked, not on the lock that the use gesture meets.
TEST(AllDoneDoor, ThePromptFollowsTheInteractionLock) {
  VillainRun run;
  EXPECT_TRUE(run.door().DoorIsLocked);
  EXPECT_EQ(run.door().GetDescription(), "Press 'E' to open the door");
  run.door().IsLocked = true;
  EXPECT_EQ(run.door().GetDescription(), "Door is locked");
}

}  // namespace
