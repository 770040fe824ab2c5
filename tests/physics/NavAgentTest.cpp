// Navigation agents: around an obstacle, remaining distance, stop, warp,
// halting, stopping distance, trigger volumes, and agents without a mesh.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"

using namespace engine;
using physics_test::Sim;

namespace {

const char* k_scene = R"(scene: T
settings: {nav_agent_radius: 0.4, nav_agent_height: 2}
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [30, 1, 30]}}]}
  - {name: Block, position: [0, 1.5, 0], components: [{collider: {box: [2, 3, 12]}}]}
  - {name: Door, position: [8, 1, -8], components: [{collider: {box: [3, 2, 0.2], navmesh: false}}]}
  - {name: Zone, position: [0, 1, 8], components: [{collider: {box: [30, 2, 2], trigger: true}}, {behaviour: Probe}]}
  - name: Agent
    position: [-6, 0, 0]
    components:
      - nav_agent: {speed: 3.5, acceleration: 8, angular_speed: 360}
      - collider: {capsule: [0.4, 2], center: [0, 1, 0]}
      - behaviour: Probe
  - {name: Stray, position: [100, 0, 100], components: [{nav_agent: {}}]}
)";

NavAgent& agent(Sim& run, const char* name = "Agent") { return *run.obj(name).get<NavAgent>(); }

TEST(NavAgent, WalksAroundAnObstacleToItsDestination) {
  Sim run(k_scene);
  ASSERT_NE(run.engine->system<NavigationSystem>()->mesh(), nullptr) << run.engine->system<NavigationSystem>()->last_error();
  auto& a = agent(run);
  run.frames();
  ASSERT_TRUE(a.set_destination({6, 0, 0}));
  EXPECT_TRUE(a.has_path());
  // Around the block's end, not through it: well over the straight 12.
  float start = a.remaining_distance();
  EXPECT_GT(start, 15.0f);
  EXPECT_LT(start, 20.0f);
  float last = start;
  bool went_through = false;
  int frames = 0;
  for (; frames < 900; ++frames) {
    run.frames();
    Vec3 p = run.obj("Agent").position();
    if (std::fabs(p.x) < 1.0f && std::fabs(p.z) < 6.0f) went_through = true;
    EXPECT_LE(a.remaining_distance(), last + 0.05f);
    last = a.remaining_distance();
    if (a.remaining_distance() < 0.02f) break;
  }
  run.frames(5);
  EXPECT_FALSE(went_through);
  EXPECT_LT(frames, 600);  // about 5 s of walking at 3.5
  Vec3 p = run.obj("Agent").position();
  EXPECT_NEAR(p.x, 6, 0.1f);
  EXPECT_NEAR(p.z, 0, 0.1f);
  EXPECT_NEAR(p.y, 0, 0.15f);
  EXPECT_NEAR(a.remaining_distance(), 0, 0.02f);
  EXPECT_NEAR(a.velocity().length(), 0, 1e-3f);
}

TEST(NavAgent, StopsWarpsAndIsHaltedAtAPoint) {
  Sim run(k_scene);
  auto& a = agent(run);
  auto& o = run.obj("Agent");
  a.set_destination({-6, 0, 10});
  run.frames(60);
  Vec3 p = o.position();
  EXPECT_GT(distance(p, Vec3{-6, 0, 0}), 1.5f);
  a.stop();
  run.frames(60);
  EXPECT_TRUE(a.stopped());
  EXPECT_NEAR(distance(o.position(), p), 0, 1e-4f);
  // A new destination ends the stop.
  a.set_destination({-6, 0, 10});
  EXPECT_FALSE(a.stopped());
  run.frames(30);
  EXPECT_GT(distance(o.position(), p), 0.5f);
  // Warp: placed at once, the path dropped.
  ASSERT_TRUE(a.warp({5, 0, 5}));
  EXPECT_NEAR(distance(o.position(), Vec3{5, 0, 5}), 0, 0.15f);
  EXPECT_FALSE(a.has_path());
  // Halting: stop, drop the path, place it at a point, make that its destination.
  Vec3 halt{-8, 0, -8};
  a.stop();
  a.reset_path();
  a.warp(halt);
  a.set_destination(halt);
  o.set_position(halt);
  run.frames(60);
  EXPECT_NEAR(distance(o.position(), halt), 0, 0.15f);
  // A later destination makes it walk again.
  a.set_destination({-8, 0, 8});
  run.frames(60);
  EXPECT_GT(o.position().z, -6.0f);
}

TEST(NavAgent, KeepsItsStoppingDistanceAndWalksThroughDoorsLeftOutOfTheMesh) {
  Sim run(k_scene);
  auto& a = agent(run);
  a.stopping_distance = 2;
  run.obj("Agent").set_position({8, 0, -12});
  run.frames();
  ASSERT_TRUE(a.set_destination({8, 0, -2}));
  EXPECT_NEAR(a.remaining_distance(), 10, 0.3f);  // straight through the door
  run.frames(400);
  EXPECT_NEAR(a.remaining_distance(), 2, 0.1f);
  EXPECT_NEAR(run.obj("Agent").position().z, -4, 0.15f);
}

TEST(NavAgent, EntersAndLeavesTriggerVolumes) {
  Sim run(k_scene);
  auto& a = agent(run);
  run.obj("Agent").set_position({-6, 0, 4});
  run.frames();
  a.set_destination({-6, 0, 12});
  run.frames(300);
  EXPECT_EQ(run.probe("Zone").count("enter:Agent"), 1);
  EXPECT_EQ(run.probe("Zone").count("exit:Agent"), 1);
  EXPECT_EQ(run.probe("Agent").count("enter:Zone"), 1);
}

TEST(NavAgent, WithoutAReachableMeshItSaysSoOnceAndStandsStill) {
  Sim run(k_scene);
  auto& a = agent(run, "Stray");
  run.frames(5);
  EXPECT_FALSE(a.set_destination({0, 0, 0}));
  run.frames(5);
  EXPECT_EQ(run.obj("Stray").position(), (Vec3{100, 0, 100}));
  std::size_t n = 0;
  for (auto& l : run.engine->log().lines())
    if (l.find("Stray") != std::string::npos && l.find("no navigation mesh within reach") != std::string::npos) ++n;
  EXPECT_EQ(n, 1u);

  Sim empty(R"(scene: T
objects:
  - {name: Lost, components: [{nav_agent: {}}]}
)");
  empty.frames(10);
  EXPECT_FALSE(empty.obj("Lost").get<NavAgent>()->set_destination({1, 0, 1}));
  EXPECT_EQ(empty.obj("Lost").position(), Vec3{});
  std::size_t m = 0;
  for (auto& l : empty.engine->log().lines())
    if (l.find("Lost") != std::string::npos && l.find("no navigation mesh") != std::string::npos) ++m;
  EXPECT_EQ(m, 1u);
}

}  // namespace

namespace {

TEST(NavAgent, ReloadingTheSceneReusesItsMeshAndAgentsWalkOnIt) {
  Sim run(k_scene);
  auto& nav = *run.engine->system<NavigationSystem>();
  const NavMesh* first = nav.mesh();
  ASSERT_NE(first, nullptr);
  run.engine->load_scene_now("T");
  EXPECT_EQ(nav.mesh(), first);
  auto& a = agent(run);
  ASSERT_TRUE(a.set_destination({-6, 0, -10}));
  run.frames(240);
  EXPECT_NEAR(run.obj("Agent").position().z, -10, 0.1f);
}

}  // namespace

namespace {

// A floor with a loft over one end, reached by a ramp from the other side.
const char* k_loft_scene = R"(scene: T
settings: {nav_agent_radius: 0.4, nav_agent_height: 1.8}
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [20, 1, 30]}}]}
  - {name: Loft, position: [0, 2.95, 9], components: [{collider: {box: [6, 0.1, 8]}}]}
  - {name: Ramp, position: [1.5, 1.5, 2.5], rotation: [-31.1, 0, 0], components: [{collider: {box: [3, 0.1, 5.8]}}]}
  - name: Agent
    position: [0, 0, 14]
    components:
      - nav_agent: {speed: 3.5, acceleration: 8, angular_speed: 360}
)";

TEST(NavAgent, ADestinationMovedUpOntoTheLoftAboveIsWalkedToUpThere) {
  Sim run(k_loft_scene);
  auto& a = agent(run);
  run.frames();
  // First a point on the floor under the loft (5 units off), then the point
  // above it on the loft: the new end lies on another floor, so the path is
  // planned again, round to the ramp and up it (about 24 units).
  ASSERT_TRUE(a.set_destination({0, 0, 9}));
  EXPECT_NEAR(a.remaining_distance(), 5, 0.3f);
  ASSERT_TRUE(a.set_destination({0, 3, 9}));
  EXPECT_GT(a.remaining_distance(), 20.0f);
  run.frames(600);
  const Vec3 p = run.obj("Agent").position();
  EXPECT_NEAR(p.y, 3, 0.1f);
  EXPECT_NEAR(p.z, 9, 0.1f);
}

}  // namespace
