// Room visibility: an area behind a closed door goes off while the player
// stands next door, and comes back when he steps up to that door open.
#include <gtest/gtest.h>

#include <string>

#include "story/levels/SmartDoor.h"
#include "story/levels/SmartOpz.h"
#include "tests/story_warehouse_parts/WarehouseRun.h"

namespace {

// Along z: the stairs (z < -4), their door at z = -4, the corridor, the
// warehouse door at z = 4 and the warehouse hall beyond. The other areas
// that the manager switches off at the start stand aside.
std::string door(const std::string& name, float z) {
  const std::string p = "[0, 0, " + std::to_string(z) + "]";
  const std::string v = "[0, 1, " + std::to_string(z) + "]";
  return "  - name: " + name + "\n    position: " + p +
         "\n    components:\n      - behaviour: SmartDoor\n        fields: {player: FPSController, pivot: " + name +
         "/Hinge, _Collider1: " + name + "Volume, smooth: 10}\n    children:\n      - {name: Hinge, position: [-0.6, 0, 0]}\n"
         "  - name: " + name + "Volume\n    position: " + v +
         "\n    components:\n      - collider: {box: [3, 2, 3], trigger: true}\n      - behaviour: Collider1\n"
         "        fields: {_SmartDoor: " + name + "}\n";
}

std::string volume(const std::string& name, const char* cls, float z, float depth) {
  return "  - name: " + name + "\n    position: [0, 1, " + std::to_string(z) + "]\n    components:\n      - collider: {box: [3, 2, " +
         std::to_string(depth) + "], trigger: true}\n      - behaviour: " + cls + "\n";
}

std::string rooms_scene() {
  std::string s = R"(scene: RoomsFixture
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [6, 0.1, 30]}}]
  - template: Story/FPSController
    position: [0, 0.9, -7]
  - {name: Stairs, children: [{name: Steps, position: [0, 0.5, -7], shape: {box: [2, 1, 2], color: "#806040"}}]}
  - {name: Corridor, children: [{name: Pipe, position: [1, 2.5, 0], shape: {box: [0.2, 0.2, 8], color: "#909090"}}]}
  - {name: WareHouse, children: [{name: Shelf, position: [1, 1, 8], shape: {box: [1, 2, 3], color: "#6a5a40"}}]}
  - {name: SmallRoom, position: [20, 0, 0]}
  - {name: BigRoom, position: [30, 0, 0]}
  - {name: SmallCorridor, position: [40, 0, 0]}
)";
  s += door("StairsDoor", -4) + door("WarehouseDoor", 4);
  s += volume("InStairs", "Trigger", -7.5f, 5) + volume("InCorridor", "Trigger", 0, 7) + volume("InWarehouse", "Trigger", 8.5f, 7);
  s += volume("AtStairsDoorStairsSide", "DoorOptTrigger", -4.5f, 1) + volume("AtStairsDoorCorridorSide", "DoorOptTrigger", -3.5f, 1);
  s += volume("AtWarehouseDoorCorridorSide", "DoorOptTrigger", 3.5f, 1) +
       volume("AtWarehouseDoorWarehouseSide", "DoorOptTrigger", 4.5f, 1);
  s += R"(  - name: Rooms
    components:
      - behaviour: SmartOpz
        fields:
          _Trigger_Stairs: InStairs
          _Trigger_Corridor: InCorridor
          _Trigger_warehouse: InWarehouse
          _DoorOptTrigger_Stairs: AtStairsDoorStairsSide
          _DoorOptTrigger_Corridor: AtStairsDoorCorridorSide
          _DoorOptTrigger_Warehouse: AtWarehouseDoorWarehouseSide
          _DoorOptTrigger_corridor2: AtWarehouseDoorCorridorSide
          _StairsSmartDoor: StairsDoor
          _warehouseSmartDoor: WarehouseDoor
          Stairs: Stairs
          Corridor: Corridor
          SmallRoom: SmallRoom
          WareHouse: WareHouse
          BigRoom: BigRoom
          SmallCorridor: SmallCorridor
)";
  return s;
}

TEST(RoomVisibility, AreasGoOffBehindClosedDoorsAndComeBackAtTheOpenDoor) {
  test::WarehouseRun run(rooms_scene());
  run.start("RoomsFixture");
  run.step();
  auto& rooms = run.the<SmartOpz>();
  EXPECT_TRUE(run.active("Stairs"));
  EXPECT_FALSE(run.active("Corridor"));
  EXPECT_FALSE(run.active("WareHouse"));
  EXPECT_FALSE(run.active("BigRoom"));
  EXPECT_TRUE(rooms.stairsPairCulled);
  ASSERT_EQ(rooms.player.get(), &run.obj("FPSController"));

  // Open the stairs door from the stairs side: the corridor comes back.
  run.put_player({0, 0.9f, -4.6f});
  run.use();
  EXPECT_TRUE(run.on<SmartDoor>("StairsDoor").isOpen);
  run.step();
  EXPECT_TRUE(run.active("Corridor"));
  EXPECT_FALSE(rooms.stairsPairCulled);

  // Into the corridor: the door swings shut behind, and the stairs go at once.
  run.put_player({0, 0.9f, 0});
  EXPECT_FALSE(run.on<SmartDoor>("StairsDoor").isOpen);
  EXPECT_FALSE(run.active("Stairs"));
  run.run_for(0.3);
  EXPECT_TRUE(rooms.warehousePairCulled);
  // The warehouse's hide was asked for on every frame until the first ran;
  // walking up to its door takes the player longer than the last of them.
  run.run_for(0.3);

  // The warehouse door from the corridor side: the warehouse comes back.
  run.put_player({0, 0.9f, 3.6f});
  run.use();
  run.step();
  EXPECT_TRUE(run.active("WareHouse"));
  EXPECT_FALSE(rooms.warehousePairCulled);
  EXPECT_TRUE(run.logged("Spaming?"));

  // Into the warehouse: its door shuts, and the corridor goes a quarter second later.
  run.put_player({0, 0.9f, 9});
  EXPECT_FALSE(run.on<SmartDoor>("WarehouseDoor").isOpen);
  EXPECT_TRUE(run.active("Corridor"));
  run.run_for(0.3);
  EXPECT_FALSE(run.active("Corridor"));

  // Back through: from the warehouse side the corridor comes back; in the
  // corridor with the door shut behind, the warehouse goes 0.25 s later.
  run.put_player({0, 0.9f, 4.4f});
  run.use();
  run.step();
  EXPECT_TRUE(run.active("Corridor"));
  run.put_player({0, 0.9f, 0});
  EXPECT_FALSE(run.on<SmartDoor>("WarehouseDoor").isOpen);
  EXPECT_TRUE(run.active("WareHouse"));
  run.run_for(0.3);
  EXPECT_FALSE(run.active("WareHouse"));
}

}  // namespace
