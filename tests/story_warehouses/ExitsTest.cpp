// The warehouse exit (patty or not), the chained exit and its volume, and
// the computer room's computer and desktop.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "story/levels/ExitWarehouse.h"
#include "story/levels/PattyPickUp.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Windows98.h"
#include "story/levels/collider3ExitingDoor.h"
#include "story/levels/computerRoomSystem.h"
#include "story/levels/exitingTheWearhouse.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_warehouses/WarehouseRun.h"

using warehouse_test::kPlayerAndSubtitle;
using warehouse_test::StoryRun;

namespace {
const std::string kExitFixture = std::string("scene: ExitFixture\nobjects:") + kPlayerAndSubtitle + R"(
  - name: Fade
  - name: Patty
    position: [10, 1, 0]
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: PattyPickUp
        fields: {Highlighter: Patty/Glow, DoorHighlighter: Patty/DoorGlow, patty: Patty/InHand, E_UI: Patty/Hint, pickUpSound: Patty}
      - audio: {clip: pickup, length: 0.3}
    children: [{name: Glow}, {name: DoorGlow}, {name: InHand}, {name: Hint}]
  - name: Exit
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - audio: {clip: door, length: 0.8}
      - behaviour: ExitWarehouse
        fields: {Text01: "I can't go back without a patty.", _PattyPickUp: Patty, E_UI: Hint, FadeInScreen: Fade,
                 DoorSound: Exit, Subtitle: Subtitle, PlayerGB: Subtitle/PlayerLine, PlayerText: Subtitle/PlayerLine}
)";
}  // namespace

TEST(WarehouseExit, WithoutThePattyTheLineFreezesWalkingUntilTheNextUse) {
  StoryRun run(kExitFixture);
  run.start("ExitFixture");
  EXPECT_FALSE(run.active("Fade"));
  run.put_player({0, 1, 0});
  EXPECT_TRUE(run.active("Hint"));
  run.use();
  EXPECT_TRUE(run.active("Subtitle"));
  EXPECT_TRUE(run.active("Subtitle/PlayerLine"));
  EXPECT_EQ(run.obj("Subtitle/PlayerLine").get<engine::Text>()->text, "I can't go back without a patty.");
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_FALSE(run.active("Hint"));
  run.run_for(2.0);
  EXPECT_EQ(run.e->scene_name(), "ExitFixture");
  run.use();
  EXPECT_FALSE(run.active("Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  // One try a visit: a third use shows nothing.
  run.use();
  EXPECT_FALSE(run.active("Subtitle"));
  // Back in: the line again.
  run.put_player({-20, 1, 0});
  run.put_player({0, 1, 0});
  run.use();
  EXPECT_TRUE(run.active("Subtitle"));
  EXPECT_FALSE(run.active("Fade"));
}

TEST(WarehouseExit, WithThePattyTheScreenFadesAndLevel3LoadsOneSecondLater) {
  StoryRun run(kExitFixture);
  run.start_with_ads("ExitFixture");
  run.put_player({10, 1, 0});
  run.use();
  ASSERT_TRUE(run.the<PattyPickUp>().HasPatty);
  run.put_player({0, 1, 0});
  const int shown = run.ads().interstitial_show_calls;
  run.use();
  EXPECT_TRUE(run.logged("Spaming?"));
  EXPECT_TRUE(run.active("Fade"));
  EXPECT_FALSE(run.active("Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  run.run_for(0.95);
  EXPECT_EQ(run.e->scene_name(), "ExitFixture");
  run.run_for(0.1);
  EXPECT_EQ(run.e->scene_name(), "level3");
  EXPECT_EQ(run.ads().interstitial_show_calls, shown + 1);
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
}

// ---------------------------------------------------------- computer room

namespace {
const std::string kComputerFixture = std::string("scene: ComputerFixture\nobjects:") + kPlayerAndSubtitle + R"(
  - name: Desk
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: Trigger
      - behaviour: computerRoomSystem
        fields: {ComputerGameOb: Game, PC_UI: Screen, E: Hint, _Trigger: Desk}
  - name: Game
  - name: Screen
    children: [{name: Desktop}, {name: ErrorBox}]
  - name: Normal
  - name: Video
  - name: RoomDoor
    components: [{behaviour: SmartDoor, fields: {player: Player, pivot: RoomDoor}}]
  - name: Click
    components: [{audio: {clip: click, length: 0.1}}]
  - name: PC
    components:
      - behaviour: Windows98
        fields: {_computerRoomSystem: Desk, NormalComputer: Normal, ComputerWithVid: Video, _SmartDoor: RoomDoor,
                 windowsUI: Screen/Desktop, ErrorUI: Screen/ErrorBox, ClickSound: Click}
)";
}  // namespace

namespace {
// The chained exit and its volume, with a crate to push through the volume.
const std::string kChainedExitFixture = std::string("scene: ChainedExitFixture\nobjects:") + kPlayerAndSubtitle + R"(
  - name: ExitVolume
    components:
      - collider: {box: [2, 2, 2], trigger: true}
      - behaviour: collider3ExitingDoor
        fields: {_SmartDoor: Exit, E_UI: Hint}
  - name: Exit
    position: [0, 0, 3]
    components:
      - audio: {clip: doorLocked, length: 0.3}
      - behaviour: exitingTheWearhouse
        fields: {Text01: "Chained shut.", E: Hint, PlayerTextGB: Subtitle/PlayerLine, OtherTextGB: Subtitle/InkyLine,
                 PlayerText: Subtitle/PlayerLine, Subtitle: Subtitle, LockedDoorSound: Exit, _Collider1: ExitVolume}
  - name: Crate
    position: [0, 1, 20]
    components: [{collider: {box: [0.5, 0.5, 0.5]}}]
)";
}  // namespace

TEST(ChainedExit, TheVolumeLetsTheLineShowOnceAVisitAndAnythingLeavingReArmsIt) {
  StoryRun run(kChainedExitFixture);
  run.start("ChainedExitFixture");
  auto& volume = *run.obj("ExitVolume").get<collider3ExitingDoor>();
  auto& exit = *run.obj("Exit").get<exitingTheWearhouse>();
  EXPECT_FALSE(run.active("Hint"));  // hidden on the first frame
  // A use away from the exit does nothing.
  run.use();
  EXPECT_FALSE(run.active("Subtitle"));
  // The player steps in: the hint, and the use shows the line.
  run.put_player({0, 1, 0});
  EXPECT_TRUE(volume.IsInside);
  EXPECT_TRUE(run.active("Hint"));
  run.use();
  EXPECT_TRUE(run.active("Subtitle"));
  EXPECT_EQ(run.obj("Subtitle/PlayerLine").get<engine::Text>()->text, "Chained shut.");
  EXPECT_FALSE(run.active("Hint"));
  EXPECT_TRUE(exit.IsDone);
  run.run_for(0.5);
  run.use();
  EXPECT_FALSE(run.active("Subtitle"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  // Dismissing the line cleared the volume's IsInside: still standing there,
  // further uses do nothing.
  EXPECT_FALSE(volume.IsInside);
  run.run_for(0.5);
  run.use();
  EXPECT_FALSE(run.active("Subtitle"));
  // Anything leaving the volume (here a crate pushed through, no tag test)
  // re-arms the exit and hides the hint; the player coming back sees the line again.
  run.obj("Crate").set_position({0.75f, 1, 0.75f});
  run.step(2);
  EXPECT_FALSE(volume.IsInside);  // only the player counts as coming in
  run.obj("Crate").set_position({0, 1, 20});
  run.step(2);
  EXPECT_FALSE(exit.IsDone);
  EXPECT_FALSE(run.active("Hint"));
  run.put_player({-20, 1, 0});
  run.put_player({0, 1, 0});
  EXPECT_TRUE(run.active("Hint"));
  run.use();
  EXPECT_TRUE(run.active("Subtitle"));
}

TEST(ComputerRoom, PromptWhileAtTheDeskAndOneUseOpensTheScreen) {
  StoryRun run(kComputerFixture);
  run.start("ComputerFixture");
  EXPECT_FALSE(run.active("Screen"));
  EXPECT_FALSE(run.active("Game"));
  EXPECT_TRUE(run.active("Normal"));
  EXPECT_FALSE(run.active("Video"));
  run.use();  // away from the desk
  EXPECT_FALSE(run.active("Screen"));
  run.put_player({0, 1, 0});
  EXPECT_TRUE(run.active("Hint"));
  run.put_player({-20, 1, 0});
  EXPECT_FALSE(run.active("Hint"));
  run.put_player({0, 1, 0});
  run.use();
  EXPECT_TRUE(run.active("Screen"));
  EXPECT_FALSE(run.active("Hint"));
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_TRUE(run.the<computerRoomSystem>().isDone);
  // Used: no prompt on the next visit.
  run.put_player({-20, 1, 0});
  run.put_player({0, 1, 0});
  EXPECT_FALSE(run.active("Hint"));
}

TEST(ComputerRoom, ErrorBoxComesBackTenSecondsAfterEachSkip) {
  StoryRun run(kComputerFixture);
  run.start("ComputerFixture");
  run.put_player({0, 1, 0});
  run.use();
  auto& pc = run.the<Windows98>();
  pc.Error();
  EXPECT_TRUE(run.active("Screen/ErrorBox"));
  pc.Skip();
  EXPECT_FALSE(run.active("Screen/ErrorBox"));
  run.run_for(9.9);
  EXPECT_FALSE(run.active("Screen/ErrorBox"));
  run.run_for(0.2);
  EXPECT_TRUE(run.active("Screen/ErrorBox"));
}

TEST(ComputerRoom, TheVideoShutsThePlayerInForThirtySeconds) {
  StoryRun run(kComputerFixture);
  run.start("ComputerFixture");
  run.put_player({0, 1, 0});
  run.use();
  auto& door = *run.obj("RoomDoor").get<SmartDoor>();
  run.the<Windows98>().DabbRoll();
  EXPECT_FALSE(run.active("Normal"));
  EXPECT_TRUE(run.active("Video"));
  EXPECT_FALSE(run.active("Screen/Desktop"));
  EXPECT_EQ(FirstPersonController::SpeedM, 1);
  EXPECT_TRUE(door.DoorIsLocked);
  EXPECT_TRUE(run.the<Windows98>().videoShown);
  run.run_for(29.9);
  EXPECT_TRUE(door.DoorIsLocked);
  run.run_for(0.2);
  EXPECT_FALSE(door.DoorIsLocked);
}

// A scene that starts with the computer already used and the video on shows
// the video computer at once; one used without a video keeps its look.
TEST(ComputerRoom, FirstFrameFollowsTheStartingState) {
  std::string used = kComputerFixture;
  used.replace(used.find("_Trigger: Desk}"), 15, "_Trigger: Desk, isDone: true}");
  used.replace(used.find("ClickSound: Click}"), 18, "ClickSound: Click, videoShown: true}");
  StoryRun run(used);
  run.start("ComputerFixture");
  EXPECT_TRUE(run.logged("ISWORKING??"));
  EXPECT_TRUE(run.active("Game"));
  EXPECT_FALSE(run.active("Normal"));
  EXPECT_TRUE(run.active("Video"));
  EXPECT_FALSE(run.active("Screen/Desktop"));
}

// The gate's code is only on the computer's desktop, which the video hides.
// A player who plays the video first steps away from the desk and comes
// back: the computer opens again with its desktop, and the door's 30 s and
// the error box's 10 s are as they were.
TEST(ComputerRoom, AfterTheVideoTheComputerOpensAgainWithTheGateCode) {
  StoryRun run;
  run.start("Warehouse3");
  auto& door = *run.obj("ComputerRoomDoor").get<SmartDoor>();
  auto& computer = run.the<computerRoomSystem>();
  const engine::Vec3 desk{6, 0.9f, 12.2f}, room{6, 0.9f, 10.6f};
  run.put_player(desk);
  run.use();
  ASSERT_TRUE(run.active("Canvas/PC/Desktop/GateNotes"));
  run.the<Windows98>().DabbRoll();  // the video first
  EXPECT_FALSE(run.active("Canvas/PC/Desktop"));
  EXPECT_TRUE(door.DoorIsLocked);
  // Still at the desk: the computer stays as the video left it.
  run.step(2);
  run.use();
  EXPECT_TRUE(computer.isDone);
  EXPECT_FALSE(run.active("Canvas/PC/Desktop"));
  EXPECT_FALSE(run.active("Canvas/ComputerHint"));
  // A step away closes the screen; back at the desk the hint shows and a use
  // opens the desktop with gate.txt.
  run.put_player(room);
  EXPECT_FALSE(run.active("Canvas/PC"));
  EXPECT_FALSE(computer.isDone);
  run.put_player(desk);
  EXPECT_TRUE(run.active("Canvas/ComputerHint"));
  run.use();
  EXPECT_TRUE(run.active("Canvas/PC/Desktop/GateNotes"));
  EXPECT_EQ(FirstPersonController::SpeedM, 0);
  EXPECT_TRUE(run.active("Computer/Video")) << "the video plays on";
  // The door opens by itself 30 s after the video, as before.
  run.run_for(29.5);
  EXPECT_TRUE(door.DoorIsLocked);
  run.run_for(0.6);
  EXPECT_FALSE(door.DoorIsLocked);
}
