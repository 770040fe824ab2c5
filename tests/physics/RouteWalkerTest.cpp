// Walks by input over the player's own mesh: the walker gives a stick's
// axes and mouse deltas to a controller that knows nothing of it, and the
// physics takes the player through a doorway, up a stair and round a
// table; a shut door and a missing way are reported as a player meets them.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/PlayerNav.h"
#include "engine/nav/RouteWalker.h"
#include "engine/physics/CharacterMover.h"

using namespace engine;
using physics_test::Sim;
using physics_test::StickController;

namespace {

// Two rooms joined by a doorway (its door swung open), a stair of 0.2 m
// risers up to a platform, and a table on the platform across the way.
constexpr const char* k_rooms = R"(scene: T
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [20, 1, 40]}}]}
  - {name: WallWest, position: [-5.35, 1.5, -5], components: [{collider: {box: [9.3, 3, 0.2]}}]}
  - {name: WallEast, position: [5.35, 1.5, -5], components: [{collider: {box: [9.3, 3, 0.2]}}]}
  - {name: Lintel, position: [0, 2.6, -5], components: [{collider: {box: [1.4, 0.8, 0.2]}}]}
  - {name: DoorwayWall, active: false, position: [0, 1.1, -5], components: [{collider: {box: [1.4, 2.2, 0.2]}}]}
  - {name: Door, position: [0.7, 1.1, -4.35], components: [{collider: {box: [0.08, 2.2, 1.2]}}, {behaviour: Probe}]}
  - {name: DoorShut, active: false, position: [0, 1.1, -5.05], components: [{collider: {box: [1.4, 2.2, 0.08]}}, {behaviour: Probe}]}
  - {name: Step1, position: [0, 0.1, 0.2], components: [{collider: {box: [3, 0.2, 0.4]}}]}
  - {name: Step2, position: [0, 0.2, 0.6], components: [{collider: {box: [3, 0.4, 0.4]}}]}
  - {name: Step3, position: [0, 0.3, 1.0], components: [{collider: {box: [3, 0.6, 0.4]}}]}
  - {name: Platform, position: [0, 0.4, 5.2], components: [{collider: {box: [8, 0.8, 8]}}]}
  - {name: Table, position: [0, 1.2, 4.5], components: [{collider: {box: [3, 0.8, 1.2]}}]}
  - name: Player
    tag: Player
    position: [0, 0.9, -12]
    components:
      - {collider: {capsule: [0.4, 1.8]}}
      - {mover: {height: 1.8, radius: 0.4, step_height: 0.3}}
      - {behaviour: StickController}
)";

struct Walk {
  Sim run{k_rooms, [](Registry& r) { r.add<StickController>("StickController"); }};
  SceneObject& player = run.obj("Player");
  CharacterMover& mover = *player.get<CharacterMover>();
  std::unique_ptr<RouteWalker> walker;
  float highest = -1;  // the highest the player's feet came

  RouteWalker::Status start(Vec3 goal, float within = 0.4f) {
    run.frames(2);
    NavMesh* mesh = run.engine->system<NavigationSystem>()->player_mesh(player_nav_settings(mover));
    EXPECT_NE(mesh, nullptr);
    walker = std::make_unique<RouteWalker>(*run.engine, player, mover, *mesh);
    RouteWalker::Goal g;
    g.point = goal;
    g.within = within;
    return walker->start(g);
  }
  // Steers frame by frame until the walk ends; the frames it took.
  RouteWalker::Status walk(int max_frames, int* frames = nullptr) {
    for (int f = 0; f < max_frames; ++f) {
      RouteWalker::Status s = walker->steer();
      if (s != RouteWalker::Status::Walking) {
        if (frames) *frames = f;
        return s;
      }
      run.frames();
      highest = std::max(highest, walker->feet().y);
    }
    return RouteWalker::Status::Walking;
  }
};

TEST(RouteWalker, WalksThroughTheDoorwayUpTheStairAndRoundTheTable) {
  Walk w;
  ASSERT_EQ(w.start({0, 0.8f, 8}), RouteWalker::Status::Walking);
  int frames = 0;
  EXPECT_EQ(w.walk(60 * 30, &frames), RouteWalker::Status::Arrived);
  const Vec3 p = w.walker->feet();
  EXPECT_NEAR(p.x, 0, 0.5f);
  EXPECT_NEAR(p.z, 8, 0.5f);
  EXPECT_NEAR(p.y, 0.8f, 0.05f);  // on the platform, not beside it
  // The straight way is about 20 m; round the table it is longer, but a
  // walk at 3 m/s does not wander.
  EXPECT_GT(frames, 60 * 6);
  EXPECT_LT(frames, 60 * 12);
  // It turned to face the way it walked, by the mouse.
  EXPECT_GT(std::fabs(w.player.get<StickController>()->yaw), 1.0f);
}

TEST(RouteWalker, RunsWhenAskedAndLetsGoOfEverythingOnArrival) {
  Walk w;
  RouteWalker::Goal g;
  ASSERT_EQ(w.start({-6, 0, -15}), RouteWalker::Status::Walking);
  g.point = {-6, 0, -15};
  g.run = true;
  ASSERT_EQ(w.walker->start(g), RouteWalker::Status::Walking);
  int frames = 0;
  EXPECT_EQ(w.walk(60 * 10, &frames), RouteWalker::Status::Arrived);
  EXPECT_LT(frames, 60 * 1.5);  // 6.7 m at 6 m/s
  w.run.frames();
  EXPECT_FALSE(w.run.engine->input().key(Key::LeftShift));
  EXPECT_EQ(w.run.engine->input().axis("Vertical"), 0.0f);
  EXPECT_EQ(w.run.engine->input().axis("Horizontal"), 0.0f);
}

TEST(RouteWalker, AShutDoorStopsThePlayerAndIsNamed) {
  Walk w;
  w.run.obj("DoorShut").set_active(true);
  // The planner counts a door as open: the walk starts, and the physics stops it.
  ASSERT_EQ(w.start({0, 0.8f, 8}), RouteWalker::Status::Walking);
  EXPECT_EQ(w.walk(60 * 30), RouteWalker::Status::Stuck);
  EXPECT_EQ(w.walker->blocker(w.walker->next_corner(), 0.6f), "DoorShut");
  EXPECT_LT(w.walker->feet().z, -5.3f);
}

TEST(RouteWalker, NoWayWhereAWallClosesTheDoorway) {
  Walk w;
  w.run.obj("DoorwayWall").set_active(true);
  EXPECT_EQ(w.start({0, 0.8f, 8}), RouteWalker::Status::NoWay);
  // The ground it joins ends before the wall, at the doorway.
  EXPECT_LT(w.walker->route().end.z, -5.3f);
  EXPECT_NEAR(w.walker->route().end.x, 0, 0.8f);
}

TEST(RouteWalker, TheSameWalkTwiceTakesTheSameRouteToTheMillimetre) {
  Vec3 ends[2];
  for (Vec3& e : ends) {
    Walk w;
    ASSERT_EQ(w.start({0, 0.8f, 8}), RouteWalker::Status::Walking);
    w.walk(60 * 30);
    e = w.player.position();
  }
  EXPECT_LT(distance(ends[0], ends[1]), 1e-3f);
}

}  // namespace
