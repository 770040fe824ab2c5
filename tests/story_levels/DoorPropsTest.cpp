// The props that read a swinging door: the kitchen's room hiding and the
// cook's jump scare in the first warehouse.
#include <gtest/gtest.h>

#include <string>

#include "story/levels/FizzJumpManager.h"
#include "story/levels/KitchenOptimization.h"
#include "story/levels/PattyPickUp.h"
#include "story/levels/SmartDoor.h"
#include "tests/story_flow/StoryRun.h"

namespace {

using story_test::StoryRun;

// The player, a door between a kitchen volume (z > 0) and an outside volume
// (z < 0), and `extra` objects.
std::string door_fixture(const std::string& extra) {
  return R"(scene: DoorFixture
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [30, 0.1, 30]}}]
  - template: Story/FPSController
    name: FPSController
    position: [10, 0.9, 0]
  - name: KitchenDoor
    position: [0, 1, 0]
    children: [{name: Pivot}, {name: Glow}]
    components:
      - behaviour: SmartDoor
        fields: {player: FPSController, pivot: KitchenDoor/Pivot, smooth: 4}
  - name: KitchenVolume
    position: [0, 1, 4]
    components: [{collider: {box: [4, 2, 4], trigger: true}}, {behaviour: Trigger}]
  - name: OutsideVolume
    position: [0, 1, -4]
    components: [{collider: {box: [4, 2, 4], trigger: true}}, {behaviour: Trigger}]
)" + extra;
}

// The door fixture with the kitchen's room hiding: `Kitchen` and `Outside`
// are what it hides.
std::string culling_fixture() {
  return door_fixture(R"(  - name: Kitchen
  - name: Outside
  - name: Culling
    components:
      - behaviour: KitchenOptimization
        fields: {Door: KitchenDoor, KitchenTrigger: KitchenVolume, OutSideTrigger: OutsideVolume,
                 KitchenObjects: Kitchen, OutSideObjects: Outside}
)");
}

TEST(KitchenOptimization, AClosedDoorHidesTheFarSideAfterFourTenthsAndAnOpenDoorShowsItAgain) {
  StoryRun run(culling_fixture());
  run.start("DoorFixture");
  auto& door = run.the<SmartDoor>();
  EXPECT_FALSE(run.active("Kitchen"));
  EXPECT_TRUE(run.active("Outside"));

  // In the kitchen with the door closed: the kitchen at once, the outside later.
  run.put_player({0, 0.9f, 4});
  EXPECT_TRUE(run.active("Kitchen"));
  run.run_for(0.35);
  EXPECT_TRUE(run.active("Outside"));
  run.run_for(0.1);
  EXPECT_FALSE(run.active("Outside"));

  // The door opens: the outside shows again while the player is in the kitchen.
  door.isOpen = true;
  run.step();
  EXPECT_TRUE(run.active("Outside"));
  EXPECT_TRUE(run.active("Kitchen"));

  // Out of the kitchen, the door shut: the kitchen goes 0.4 s later.
  run.put_player({0, 0.9f, -4});
  door.isOpen = false;
  run.run_for(0.35);
  EXPECT_TRUE(run.active("Kitchen"));
  run.run_for(0.1);
  EXPECT_FALSE(run.active("Kitchen"));
  EXPECT_TRUE(run.active("Outside"));
  door.isOpen = true;
  run.step();
  EXPECT_TRUE(run.active("Kitchen"));
}

// A player who walks right up to the door stands in neither volume (they
// stay clear of its swing). Coming back from the kitchen that way, the side
// he walks out into shows as soon as the door opens, and stays shown once
// it has shut behind him.
TEST(KitchenOptimization, ADoorOpenedFromBetweenTheVolumesShowsBothSidesAndTheSideTheDoorShutsOnStays) {
  StoryRun run(culling_fixture());
  run.start("DoorFixture");
  auto& door = run.the<SmartDoor>();
  run.put_player({0, 0.9f, 4});
  run.run_for(0.5);
  ASSERT_FALSE(run.active("Outside"));

  // Up to the door, out of the kitchen's volume, and open it.
  run.put_player({0, 0.9f, 1});
  run.step();
  door.isOpen = true;
  run.step();
  EXPECT_TRUE(run.active("Outside"));
  EXPECT_TRUE(run.active("Kitchen"));

  // Through it and on; it shuts behind him.
  run.put_player({0, 0.9f, -4});
  run.step();
  door.isOpen = false;
  run.run_for(0.5);
  EXPECT_TRUE(run.active("Outside"));
  EXPECT_FALSE(run.active("Kitchen"));
}

TEST(FizzJumpManager, TheCookShowsOnceForThreeTenthsAfterThePattyAndAnOpenDoor) {
  StoryRun run(door_fixture(R"(  - name: Fizzwick
  - name: Patty
    position: [6, 1, 6]
    components:
      - collider: {box: [1, 2, 1], trigger: true}
      - audio: {clip: pickUp, length: 0.2}
      - behaviour: PattyPickUp
        fields: {Highlighter: Patty/Glow, DoorHighlighter: KitchenDoor/Glow, patty: Patty/InHand,
                 E_UI: Patty/E, pickUpSound: Patty}
    children: [{name: Glow}, {name: E}, {name: InHand}]
  - name: Jump
    components:
      - behaviour: FizzJumpManager
        fields: {Fizzwick: Fizzwick, WarehouseDoor: KitchenDoor, _PattyPickUp: Patty}
)"));
  run.start("DoorFixture");
  auto& door = run.the<SmartDoor>();
  auto& patty = run.the<PattyPickUp>();
  EXPECT_FALSE(run.active("Fizzwick"));
  door.isOpen = true;  // the door alone does nothing
  run.step(3);
  EXPECT_FALSE(run.active("Fizzwick"));
  door.isOpen = false;
  patty.HasPatty = true;  // nor the patty alone
  run.step(3);
  EXPECT_FALSE(run.active("Fizzwick"));
  door.isOpen = true;
  run.step();
  EXPECT_TRUE(run.active("Fizzwick"));
  run.run_for(0.25);
  EXPECT_TRUE(run.active("Fizzwick"));
  run.run_for(0.1);
  EXPECT_EQ(run.e->find_including_inactive("Fizzwick"), nullptr);
  run.step(5);  // and never again
}

}  // namespace
