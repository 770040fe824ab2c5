// Trigger volumes and contacts: enter and exit on any change of placement,
// both sides told, silent removal, enter on activation inside.
#include "PhysicsFixture.h"

using namespace engine;
using physics_test::Sim;

namespace {

const char* k_scene = R"(scene: T
objects:
  - name: Volume
    components: [{collider: {box: [2, 2, 2], trigger: true}}, {behaviour: Probe}]
  - name: Player
    position: [10, 0, 0]
    components: [{collider: {capsule: [0.4, 1.8]}}, {behaviour: Probe}]
  - name: Crate
    position: [20, 0, 0]
    components: [{collider: {box: [1, 1, 1]}}, {behaviour: Probe}]
  - name: Sleeper
    active: false
    components: [{collider: {sphere: 0.3}}, {behaviour: Probe}]
)";

using Events = std::vector<std::string>;

TEST(Trigger, TeleportInAndOutTellsBothSides) {
  Sim run(k_scene);
  run.frames();
  auto& vol = run.probe("Volume");
  auto& player = run.probe("Player");
  EXPECT_TRUE(vol.events.empty());
  run.obj("Player").set_position({0.5f, 0, 0});
  run.frames();
  EXPECT_EQ(vol.events, Events{"enter:Player"});
  EXPECT_EQ(player.events, Events{"enter:Volume"});
  run.obj("Player").set_position({0.2f, 0, 0});  // still inside: nothing new
  run.frames(3);
  EXPECT_EQ(vol.events.size(), 1u);
  run.obj("Player").set_position({5, 0, 0});
  run.frames();
  EXPECT_EQ(vol.events, (Events{"enter:Player", "exit:Player"}));
  EXPECT_EQ(player.events, (Events{"enter:Volume", "exit:Volume"}));
}

TEST(Trigger, MovingTheVolumeOntoAStillColliderCounts) {
  Sim run(k_scene);
  run.frames();
  run.obj("Volume").set_position({20, 0, 0.5f});
  run.frames();
  EXPECT_EQ(run.probe("Volume").events, Events{"enter:Crate"});
  EXPECT_EQ(run.probe("Crate").events, Events{"enter:Volume"});
}

TEST(Trigger, DeactivatedOrDestroyedInsideLeavesSilently) {
  Sim run(k_scene);
  run.obj("Player").set_position({0, 0, 0});
  run.frames();
  auto& vol = run.probe("Volume");
  ASSERT_EQ(vol.events, Events{"enter:Player"});
  run.obj("Player").set_active(false);
  run.frames(2);
  EXPECT_EQ(vol.events, Events{"enter:Player"});
  // Switched on again inside: a new enter.
  run.obj("Player").set_active(true);
  run.frames();
  EXPECT_EQ(vol.events, (Events{"enter:Player", "enter:Player"}));
  // Only the collider switched off: the same rule.
  run.obj("Player").get<Collider>()->set_enabled(false);
  run.frames();
  run.engine->destroy(run.obj("Player"));
  run.frames(2);
  EXPECT_EQ(vol.events, (Events{"enter:Player", "enter:Player"}));
  EXPECT_EQ(run.world().pair_count(), 0u);
}

TEST(Trigger, ActivatedInsideEnters) {
  Sim run(k_scene);
  run.frames();
  run.obj("Sleeper").set_active(true);
  run.frames();
  EXPECT_EQ(run.probe("Volume").events, Events{"enter:Sleeper"});
  EXPECT_EQ(run.probe("Sleeper").events, Events{"enter:Volume"});
}

TEST(Trigger, DisabledBehavioursHearNothing) {
  Sim run(k_scene);
  run.probe("Volume").set_enabled(false);
  run.obj("Player").set_position({0, 0, 0});
  run.frames();
  EXPECT_TRUE(run.probe("Volume").events.empty());
  EXPECT_EQ(run.probe("Player").events, Events{"enter:Volume"});
}

TEST(Contact, ReportedOnceWhenItStartsToBothSides) {
  Sim run(k_scene);
  run.frames();
  auto& crate = run.probe("Crate");
  auto& player = run.probe("Player");
  run.obj("Player").set_position({20.6f, 0, 0});  // capsule radius 0.4 into the crate's face at 20.5
  run.frames(4);
  EXPECT_EQ(crate.events, Events{"contact:Player"});
  EXPECT_EQ(player.events, Events{"contact:Crate"});
  run.obj("Player").set_position({20.7f, 0, 0});  // still touching
  run.frames();
  EXPECT_EQ(crate.events.size(), 1u);
  run.obj("Player").set_position({25, 0, 0});
  run.frames();
  run.obj("Player").set_position({20.6f, 0, 0});
  run.frames();
  EXPECT_EQ(crate.events, (Events{"contact:Player", "contact:Player"}));
}

// A player's capsule walking through a doorway's volume, deep inside it,
// its feet a few micrometres above the volume's floor (as a mover leaves
// them), turned half a degree off the volume's axes. At one of these
// placements (where a player walked) the contact test finds no depth at
// all, as for shapes that only touch; the capsule stays inside throughout,
// and leaves once, at the end.
TEST(Trigger, ACapsuleInsideABoxFlushWithItsFloorIsInside) {
  Sim run(R"(scene: T
objects:
  - name: Volume
    position: [5, 1, -2]
    components: [{collider: {box: [2.6, 2, 3], trigger: true}}, {behaviour: Probe}]
  - name: Player
    position: [5, 0.9, 5]
    components: [{collider: {capsule: [0.4, 1.8]}}, {behaviour: Probe}]
)");
  run.frames();
  auto& vol = run.probe("Volume");
  auto& player = run.obj("Player");
  player.set_rotation(Quat{0, -0.999990106f, 0, -0.00444623828f}.normalized());
  for (float z : {-1.0f, -1.80397928f, -2.5f}) {
    player.set_position({4.99825287f, 0.900002778f, z});
    run.frames();
    ASSERT_EQ(vol.events, Events{"enter:Player"}) << "at z " << player.position().z;
  }
  player.set_position({5, 0.9f, -6});
  run.frames();
  EXPECT_EQ(vol.events, (Events{"enter:Player", "exit:Player"}));
}

}  // namespace
