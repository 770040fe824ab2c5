// The swinging door: it opens away from the player from either side, its
// two locks, its self-close once the player has left, and the prompt.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "story/levels/Collider1.h"
#include "story/levels/ColliderSaySomething.h"
#include "story/levels/SmartDoor.h"
#include "story/player/FirstPersonController.h"
#include "tests/story_warehouse_parts/WarehouseRun.h"

namespace {

// A door in a wall along x at z = 0, hinged at its left edge; its volume
// reaches 1.5 m to either side. The player starts well away from it.
const char* kDoorScene = R"(scene: DoorFixture
objects:
  - name: Floor
    position: [0, -0.05, 0]
    shape: {box: [20, 0.1, 20], color: "#808080"}
    components: [{collider: {box: [20, 0.1, 20]}}]
  - template: Story/FPSController
    position: [6, 0.9, -6]
  - name: Door
    components:
      - behaviour: SmartDoor
        fields:
          player: FPSController
          pivot: Door/Hinge
          _Collider1: DoorVolume
          OpeningDoorSound: Door/Opening#AudioSource
          LockedDoorSound: Door/Locked#AudioSource
          DoorHighlighter: Door/Highlight
          smooth: 8
    children:
      - name: Hinge
        position: [-0.6, 0, 0]
        children:
          - {name: Panel, position: [0.6, 1.1, 0], shape: {box: [1.2, 2.2, 0.08], color: "#705030"}}
      - {name: Highlight, position: [0, 2.3, 0], shape: {box: [1.3, 0.05, 0.1], color: "#ffe040"}}
      - {name: Opening, components: [{audio: {clip: doorOpen, length: 0.6}}]}
      - {name: Locked, components: [{audio: {clip: doorLocked, length: 0.3}}]}
  - name: DoorVolume
    position: [0, 1, 0]
    components:
      - collider: {box: [2.4, 2, 3], trigger: true}
      - behaviour: Collider1
        fields: {_SmartDoor: Door, E_UI: Hint}
  - name: Hint
    shape: {sphere: 0.05, color: "#ffffff"}
)";

struct DoorRun : test::WarehouseRun {
  DoorRun() : WarehouseRun(kDoorScene) { start("DoorFixture"); }
  SmartDoor& door() { return on<SmartDoor>("Door"); }
  float panel_z() { return obj("Door/Hinge/Panel").position().z; }
  int starts(const char* path) { return static_cast<int>(obj(path).get<engine::AudioSource>()->starts()); }
};

TEST(SmartDoor, OpensAwayFromThePlayerFromEitherSide) {
  struct Case {
    const char* side;
    float player_z;
    float target;
  };
  // The door faces +z: from behind (z < 0) it turns to -90, from the front to +90.
  for (const Case& c : {Case{"behind", -1.0f, -90.0f}, Case{"in front", 1.0f, 90.0f}}) {
    SCOPED_TRACE(c.side);
    DoorRun run;
    run.put_player({0, 0.9f, c.player_z});
    ASSERT_TRUE(run.on<Collider1>("DoorVolume").IsInside);
    EXPECT_TRUE(run.active("Hint"));
    run.use();
    EXPECT_TRUE(run.door().isOpen);
    EXPECT_FLOAT_EQ(run.door().targetAngle, c.target);
    EXPECT_EQ(run.starts("Door/Opening"), 1);
    EXPECT_FALSE(run.active("Door/Highlight"));
    // It eases open: part way after a few frames, then all the way.
    run.step(3);
    const float early = std::abs(run.panel_z());
    run.run_for(1.5);
    const float late = run.panel_z();
    EXPECT_GT(std::abs(late), early);
    // The panel's centre is now 0.6 m out on the side away from the player.
    EXPECT_NEAR(late, c.player_z < 0 ? 0.6f : -0.6f, 0.05f);
  }
}

TEST(SmartDoor, StaysOpenWhileThePlayerIsThereAndClosesOnceHeLeaves) {
  DoorRun run;
  run.put_player({0, 0.9f, -1});
  run.use();
  run.run_for(2);
  EXPECT_TRUE(run.door().isOpen);
  // A second use gesture during the same stay does nothing.
  run.use();
  EXPECT_TRUE(run.door().isOpen);
  run.put_player({5, 0.9f, -5});
  EXPECT_FALSE(run.on<Collider1>("DoorVolume").IsInside);
  EXPECT_FALSE(run.door().IsDone);
  EXPECT_FALSE(run.door().isOpen);
  EXPECT_FLOAT_EQ(run.door().targetAngle, 0);
  EXPECT_EQ(run.starts("Door/Opening"), 2);
  run.run_for(2);
  EXPECT_NEAR(run.panel_z(), 0, 0.02f);
  EXPECT_FALSE(run.active("Hint"));
}

TEST(SmartDoor, ALockedDoorAnswersEachUseWithTheLockedSoundUntilUnlocked) {
  DoorRun run;
  run.door().DoorIsLocked = true;
  run.put_player({0, 0.9f, 1});
  run.use();
  run.use();
  EXPECT_FALSE(run.door().isOpen);
  EXPECT_EQ(run.starts("Door/Locked"), 2);
  EXPECT_EQ(run.starts("Door/Opening"), 0);
  EXPECT_TRUE(run.logged("DoorIsLocked"));
  run.door().DoorIsLocked = false;
  run.use();
  EXPECT_TRUE(run.door().isOpen);
}

TEST(SmartDoor, TheInteractionLockAndThePrompt) {
  DoorRun run;
  EXPECT_EQ(run.door().GetDescription(), "Press 'E' to open the door");
  run.door().IsLocked = true;
  // The interaction lock is its own: the use-gesture lock is still open.
  EXPECT_FALSE(run.door().DoorIsLocked);
  EXPECT_EQ(run.door().GetDescription(), "Door is locked");
  run.door().Interact();
  EXPECT_FALSE(run.door().isOpen);
  // Still usable by the gesture at the door.
  run.put_player({0, 0.9f, -1});
  run.use();
  EXPECT_TRUE(run.door().isOpen);
  run.door().IsLocked = false;
  EXPECT_EQ(run.door().GetDescription(), "Press 'E' to close the door");
}

TEST(SmartDoor, ADoorOpenedByInteractClosesWhileThePlayerIsAway) {
  DoorRun run;
  run.door().Interact();
  EXPECT_TRUE(run.door().isOpen);
  run.step();
  EXPECT_FALSE(run.door().isOpen);
}

// The door volume and the remark volume in front of one door, each with its
// own hint (the all-done door's volume is tried with its door in
// VillainTest); a crate can be moved through a volume.
const char* kVolumesScene = R"(scene: VolumesFixture
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [40, 0.1, 10]}}]
  - template: Story/FPSController
    position: [0, 0.9, -4]
  - name: Door
    components:
      - behaviour: SmartDoor
        fields: {player: FPSController, pivot: Door}
  - {name: Hint1, active: true}
  - {name: Hint4, active: true}
  - name: V1
    position: [-6, 1, 0]
    components: [{collider: {box: [2, 2, 2], trigger: true}}, {behaviour: Collider1, fields: {_SmartDoor: Door, E_UI: Hint1}}]
  - name: V4
    position: [6, 1, 0]
    components: [{collider: {box: [2, 2, 2], trigger: true}}, {behaviour: ColliderSaySomething, fields: {_SmartDoor: Door, E_UI: Hint4, Text01: "A draught comes under this door."}}]
  - name: Crate
    position: [0, 1, 6]
    components: [{collider: {box: [0.5, 0.5, 0.5]}}]
)";

TEST(DoorVolumes, ThePlayerInsideShowsTheHintAndAnythingLeavingReArmsTheDoor) {
  struct Case {
    const char* volume;
    const char* hint;
    float x;
    bool hides_hint_at_start;
  };
  // The remark volume leaves its hint as the scene set it until the player comes.
  const Case cases[] = {{"V1", "Hint1", -6, true}, {"V4", "Hint4", 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    test::WarehouseRun run(kVolumesScene);
    run.start("VolumesFixture");
    EXPECT_EQ(run.active(c.hint), !c.hides_hint_at_start);
    auto inside = [&] {
      engine::SceneObject& v = run.obj(c.volume);
      if (auto* a = v.get<Collider1>()) return a->IsInside;
      return v.get<ColliderSaySomething>()->IsInside;
    };
    auto door_done = [&] { return run.the<SmartDoor>().IsDone; };
    auto set_door_done = [&] { run.the<SmartDoor>().IsDone = true; };
    // Something that is not the player passing through changes nothing but the re-arming.
    run.obj("Crate").set_position({c.x, 1, 0});
    run.step(2);
    EXPECT_FALSE(inside());
    set_door_done();
    run.obj("Crate").set_position({c.x, 1, 6});
    run.step(2);
    EXPECT_FALSE(door_done());  // no tag test on leaving
    // The player in and out.
    run.put_player({c.x, 0.9f, 0});
    EXPECT_TRUE(inside());
    EXPECT_TRUE(run.active(c.hint));
    set_door_done();
    run.put_player({c.x, 0.9f, -4});
    EXPECT_FALSE(inside());
    EXPECT_FALSE(run.active(c.hint));
    EXPECT_FALSE(door_done());
  }
}

}  // namespace
