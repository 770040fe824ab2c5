// Trigger and contact pairs kept from frame to frame: a pair is measured
// again only when its shapes could have crossed the distance that decides
// it, and what moves them (travel, turning, resizing) is never missed.
#include "PhysicsFixture.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using physics_test::Sim;

namespace {

using Events = std::vector<std::string>;

// A long bar turning about its centre sweeps its far end through a small
// ball: its centre never moves, so only the turn (times the bar's reach)
// can tell the pair to be measured again.
TEST(ContactPairs, ATurningVolumeMeetsWhatItsFarEndSweepsThrough) {
  Sim run(R"(scene: T
objects:
  - name: Bar
    components: [{collider: {box: [20, 1, 0.5], trigger: true}}, {behaviour: Probe}]
  - name: Ball
    position: [9, 0, 3]
    components: [{collider: {sphere: 0.2}}, {behaviour: Probe}]
)");
  run.frames();
  auto& bar = run.probe("Bar");
  EXPECT_TRUE(bar.events.empty());
  int entered_at = -1, left_at = -1;
  for (int deg = 1; deg <= 40; ++deg) {
    run.obj("Bar").set_euler_angles({0, -float(deg), 0});
    run.frames();
    if (entered_at < 0 && bar.count("enter:Ball")) entered_at = deg;
    if (left_at < 0 && bar.count("exit:Ball")) left_at = deg;
  }
  // The ball's centre lies 18.4 degrees round from the bar's first place.
  EXPECT_GE(entered_at, 14);
  EXPECT_LE(entered_at, 19);
  EXPECT_GT(left_at, entered_at);
  EXPECT_LE(left_at, 23);
  EXPECT_EQ(run.probe("Ball").events, (Events{"enter:Bar", "exit:Bar"}));
}

// Walking about deep inside a large volume changes nothing and is not
// measured; walking out is, and the exit comes in the frame it happens.
TEST(ContactPairs, DeepInsideAVolumeNothingIsMeasuredUntilTheEdgeIsNear) {
  Sim run(R"(scene: T
objects:
  - name: Hall
    components: [{collider: {box: [20, 20, 20], trigger: true}}, {behaviour: Probe}]
  - name: Player
    components: [{collider: {capsule: [0.4, 1.8]}}, {behaviour: Probe}]
)");
  run.frames();
  ASSERT_EQ(run.probe("Hall").events, Events{"enter:Player"});
  auto& world = run.world();
  const std::uint64_t before = world.pair_measures();
  // Round a small circle: some 2 m walked, never nearer a wall than 9 m.
  for (int i = 1; i <= 60; ++i) {
    const float a = float(i) * 6 * k_deg_to_rad;
    run.obj("Player").set_position({0.3f * std::cos(a), 0, 0.3f * std::sin(a)});
    run.frames();
  }
  EXPECT_EQ(world.pair_measures(), before) << "a player near the middle of a 20 m hall cannot have left it";
  EXPECT_EQ(run.probe("Hall").events, Events{"enter:Player"});
  // Out towards the wall at x = 10 (the capsule's radius is 0.4), 5 cm a frame.
  int left_at_x_cm = -1;
  for (int cm = 900; cm <= 1100 && left_at_x_cm < 0; cm += 5) {
    run.obj("Player").set_position({float(cm) / 100, 0, 0});
    run.frames();
    if (run.probe("Hall").count("exit:Player")) left_at_x_cm = cm;
  }
  // Out once it overlaps by no more than 2 mm: its side at 10.0 - 0.002.
  EXPECT_EQ(left_at_x_cm, 1040);
  EXPECT_GT(world.pair_measures(), before);
}

// A collider resized in place is seen at its new size by the pairs and the
// rays at the next physics phase, without moving.
TEST(ContactPairs, AResizedColliderIsSeenAtItsNewSize) {
  Sim run(R"(scene: T
objects:
  - name: Zone
    components: [{collider: {box: [1, 1, 1], trigger: true}}, {behaviour: Probe}]
  - name: Player
    position: [4, 0, 0]
    components: [{collider: {sphere: 0.3}}, {behaviour: Probe}]
)");
  run.frames();
  EXPECT_TRUE(run.probe("Zone").events.empty());
  RayHit hit;
  EXPECT_FALSE(run.world().raycast({2.5f, 5, 0}, {0, -1, 0}, &hit, 10, LayerMask::all()));
  run.obj("Zone").get<Collider>()->set_box({10, 1, 1});
  run.frames();
  EXPECT_EQ(run.probe("Zone").events, Events{"enter:Player"});
  EXPECT_EQ(run.probe("Player").events, Events{"enter:Zone"});
  ASSERT_TRUE(run.world().raycast({2.5f, 5, 0}, {0, -1, 0}, &hit, 10, LayerMask::all()));
  EXPECT_EQ(hit.object, &run.obj("Zone"));
}

}  // namespace
