// Chapter 2's grounds as they stand in content/scenes/game2.yaml: the
// fly-over holds every enemy where it stands; a careful player gets out of
// the woodshed and about the grounds unseen in every mode that sees; the
// grandfather's marker is walked over only when he leaves his bench, and the
// dog then guards its points; the bridge is walked across, and its gap drops
// the player into the river; the hayloft's ladder is climbed in view of its
// rungs, up to the paddle, and got down from beside it; the dark door
// opens into the grounds, leaving the river bank beyond it clear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LevelRun.h"
#include "chapter/actors/DogGrandpa.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/physics/RayHit.h"

namespace {

using chapter_levels::flat_distance;
using chapter_levels::LevelRun;
using engine::Vec3;
using V = VariblesGlobal;

constexpr Vec3 kSpawn{-4, 0.9f, -6};

// The fly-over over: the enemies let go and its camera gone.
bool fly_over_done(LevelRun& run) {
  return run.run_until(20, [&] { return !V::PauseGame && !run.exists("PromoFly"); });
}

class FlyOver : public ::testing::TestWithParam<int> {};

TEST_P(FlyOver, HoldsEveryEnemyWhereItStandsUntilItLetsGo) {
  LevelRun run("game2", GetParam());
  ASSERT_TRUE(V::PauseGame);
  const std::vector<std::string> names{"GrandPA", "GrandMA", "DogGrandPa"};
  std::vector<Vec3> at;
  for (const auto& n : names) at.push_back(run.obj(n).position());
  std::vector<float> moved(names.size(), 0);
  ASSERT_TRUE(run.run_until(20, [] { return !V::PauseGame; }, [&] {
    for (std::size_t i = 0; i < names.size(); ++i)
      moved[i] = std::max(moved[i], engine::distance(run.obj(names[i]).position(), at[i]));
  }));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_LT(moved[i], 0.05f) << names[i] << " walked during the fly-over";
  EXPECT_FALSE(LevelRun::seen());
  // Let go, the grandmother is off to her first point.
  run.run_for(3);
  EXPECT_GT(engine::distance(run.obj("GrandMA").position(), at[1]), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, FlyOver, ::testing::Values(0, 1, 2, 3));

// The ways a careful player takes from the woodshed, as waypoints walked one
// after the other with the joystick.
struct Way {
  const char* label;
  std::vector<Vec3> points;
};

std::ostream& operator<<(std::ostream& os, const Way& w) { return os << w.label; }

const Way kToTheBarn{"to the barn",
                     {{-4, 0, -11}, {-32, 0, -33}, {-33, 0, -38.5f}, {-77, 0, -90.3f}, {-86, 0, -88.6f}, {-90.6f, 0, -88.6f},
                      {-90.6f, 0, -90.31f}}};
const Way kToTheToolShed{"to the tool shed", {{-4, 0, -11}, {6, 0, -33.5f}, {10.5f, 0, -33.5f}, {9.8f, 0, -24}, {13, 0, -24}}};

struct CarefulCase {
  int mode;
  Way way;
};

std::ostream& operator<<(std::ostream& os, const CarefulCase& c) { return os << "mode " << c.mode << " " << c.way; }

class CarefulStart : public ::testing::TestWithParam<CarefulCase> {};

TEST_P(CarefulStart, NobodySeesThePlayerOnHisWay) {
  const CarefulCase& c = GetParam();
  LevelRun run("game2", c.mode);
  ASSERT_TRUE(fly_over_done(run));
  // A look round first: the woodshed keeps him out of sight.
  bool spotted = false;
  auto watch = [&] {
    spotted = spotted || LevelRun::seen();
    return !spotted;
  };
  run.run_until(10, [] { return false; }, watch);
  ASSERT_FALSE(spotted) << "seen in the woodshed";
  for (std::size_t i = 0; i < c.way.points.size(); ++i) {
    const Vec3 p = c.way.points[i];
    const bool there = run.walk_to(p, 60, watch);
    const Vec3 at = run.player().position();
    ASSERT_FALSE(spotted) << "seen on the way to waypoint " << i << ", at (" << at.x << ", " << at.z << ")";
    ASSERT_TRUE(there) << "stuck on the way to waypoint " << i << " at (" << at.x << ", " << at.z << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CarefulStart,
                         ::testing::Values(CarefulCase{1, kToTheBarn}, CarefulCase{2, kToTheBarn}, CarefulCase{3, kToTheBarn},
                                           CarefulCase{1, kToTheToolShed}, CarefulCase{2, kToTheToolShed},
                                           CarefulCase{3, kToTheToolShed}));

TEST(GrandfathersMarker, IsWalkedOverWhenHeLeavesHisBenchAndThenTheDogGuardsItsPoints) {
  LevelRun run("game2", 0);  // Ghost mode: only the call moves him
  ASSERT_TRUE(fly_over_done(run));
  run.run_for(60);
  EXPECT_EQ(V::game2_PosGrandPA, 0) << "the marker went off with nobody called";
  EXPECT_TRUE(run.exists("Zones/GrandPaMarker"));

  // The player walks into the call at the campfire: out he comes, through
  // the garden gate.
  const Vec3 call = run.obj("Zones/CampfireCall").position();
  run.player().set_position({call.x, 0.9f, call.z - 4});
  run.face(0);
  run.walk_to({call.x, 0, call.z}, 5);
  ASSERT_TRUE(run.run_until(30, [] { return V::game2_PosGrandPA == 1; }));
  EXPECT_FALSE(run.exists("Zones/GrandPaMarker"));
  run.player().set_position({-4, 0.9f, -8});  // back to the woodshed, out of the call

  auto& dog = run.the<DogGrandpa>();
  const auto& guard = dog.guardPoints;
  auto guarding = [&](std::size_t i) { return engine::distance(DogGrandpa::PositionGo, guard[i]) < 1e-3f; };
  auto at_point = [&](std::size_t i) { return flat_distance(dog.object().position(), guard[i]) <= 2.5f; };
  // With the dark door locked it runs between the kennel and the tool shed.
  bool kennel = false, shed = false, elsewhere = false;
  run.run_until(90, [&] { return kennel && shed; }, [&] {
    if (dog.state != DogGrandpa::Running) return;
    kennel = kennel || (guarding(0) && at_point(0));
    shed = shed || (guarding(1) && at_point(1));
    elsewhere = elsewhere || !(guarding(0) || guarding(1));
  });
  EXPECT_TRUE(kennel);
  EXPECT_TRUE(shed);
  EXPECT_FALSE(elsewhere);
  // Carrying the paddle, it keeps to the jetty by the boat; carrying a
  // board, to the bridge.
  V::SelectObject = "canoePaddle";
  EXPECT_TRUE(run.run_until(40, [&] { return guarding(2) && at_point(2); }));
  V::SelectObject = "Wood";
  EXPECT_TRUE(run.run_until(40, [&] { return guarding(3) && at_point(3); }));
}

TEST(Bridge, ItsPlanksAreWalkedAcrossAndItsGapDropsThePlayerIntoTheRiver) {
  LevelRun run("game2", 0);
  ASSERT_TRUE(fly_over_done(run));
  // The jetty lies flush with the bank.
  run.player().set_position({34.5f, 0.9f, -10});
  EXPECT_TRUE(run.walk_to({36.3f, 0, -10}, 3)) << "stopped at x " << run.player().position().x;

  // From the bank onto the west deck beside the planks, and on: into the
  // gap, down to the river, and back at the start.
  run.player().set_position({34.5f, 0.9f, 11.4f});
  float lowest = 1;
  bool back = false;
  run.walk_to({44, 0, 11.4f}, 6, [&] {
    const Vec3 p = run.player().position();
    lowest = std::min(lowest, p.y);
    back = engine::distance(p, kSpawn) < 0.3f;
    return !back;
  });
  EXPECT_LT(lowest, -0.5f) << "he did not fall";
  EXPECT_TRUE(back) << "not put back; at (" << run.player().position().x << ", " << run.player().position().y << ")";
  EXPECT_EQ(run.e->scene_name(), "game2");

  // Along the planks to the far end: the bridge escape.
  run.player().set_position({34.5f, 0.9f, 12.65f});
  run.walk_to({48, 0, 12.65f}, 8);
  run.step();
  EXPECT_EQ(run.e->scene_name(), "ending2");
  EXPECT_EQ(V::game2_Final, 1);
}

TEST(HayloftLadder, IsClimbedInViewOfItsRungsUpToTheLoftAndThePaddle) {
  LevelRun run("game2", 0);
  ASSERT_TRUE(fly_over_done(run));
  // At the foot of the broken ladder, with the hammer and the nails.
  run.player().set_position({-90.8f, 0.9f, -90.31f});
  run.face(90);
  V::SelectObject = "Molotok";
  V::game2_Gvozdi = 1;
  run.step(2);
  run.tap("Barn/LadderBroken");
  ASSERT_TRUE(run.obj("Barn/ladderLong811u82").active_in_hierarchy());
  run.tap("Barn/ladderLong811u82");
  ASSERT_TRUE(run.exists("CameraLaddern"));
  engine::SceneObject& cam = run.obj("CameraLaddern");
  const Vec3 start = cam.position();
  EXPECT_LT(engine::distance(start, Vec3{-89.54f, 2.2f, -90.31f}), 0.05f);
  EXPECT_NEAR(cam.euler_angles().y, 90, 0.01f);

  // Every frame of the climb the view falls on the barn: the ladder's
  // rungs close in front, then the loft.
  auto* world = run.e->system<engine::PhysicsWorld>();
  int frames = 0, on_ladder = 0, empty = 0;
  run.run_until(5, [&] { return !run.exists("CameraLaddern"); }, [&] {
    engine::RayHit hit;
    const bool h = world->raycast(cam.position(), cam.forward(), &hit, 15.0f, world->settings().ray_layers,
                                  engine::TriggerHits::Ignore);
    if (!h) ++empty;
    else if (hit.object && hit.object->path().find("ladderLong811u82") != std::string::npos && hit.distance < 1.5f) ++on_ladder;
    ++frames;
  });
  EXPECT_FALSE(run.exists("CameraLaddern"));
  EXPECT_NEAR(frames, 240, 3);  // 4 s
  EXPECT_EQ(empty, 0);
  EXPECT_GT(on_ladder, frames / 2);

  // On the loft at the ladder's top, where the paddle lies.
  const Vec3 top = run.obj("Barn/tp_ladder").position();
  EXPECT_LT(engine::distance(run.player().position(), top), 0.1f);
  EXPECT_GT(top.y, 3);
  run.run_for(0.5);
  EXPECT_NEAR(run.player().position().y, top.y, 0.1f);  // standing on the loft floor
  ASSERT_TRUE(run.walk_to({-86.2f, 0, -89}, 3));
  const Vec3 paddle = run.obj("Items/gm_canoe_paddle").position();
  const Vec3 p = run.player().position();
  run.face(std::atan2(paddle.x - p.x, paddle.z - p.z) * 57.29578f);
  run.obj("FPSController/FirstPersonCharacter").set_local_euler_angles({45, 0, 0});
  run.step();
  run.tap("Items/gm_canoe_paddle");
  EXPECT_EQ(V::SelectObject, "canoePaddle");

  // And down again, with the paddle: off the loft's edge beside the
  // ladder, onto the barn floor.
  ASSERT_TRUE(run.walk_to({-87, 0, -91.4f}, 3));
  run.face(270);
  run.walk(0, 1, 2);
  EXPECT_LT(run.player().position().x, -88.5f);
  EXPECT_NEAR(run.player().position().y, 0.9f, 0.1f) << "still up on the loft";
}

}  // namespace

namespace {

TEST(DarkDoor, OpensIntoTheGroundsAndLeavesTheBankBeyondItClear) {
  LevelRun run("game2", 0);
  ASSERT_TRUE(fly_over_done(run));
  // Before the riverside fence's dark door with its key.
  run.player().set_position({31.6f, 0.9f, 0});
  run.face(90);
  V::SelectObject = "KeyDark";
  run.step(2);
  const float closed = run.obj("Fence/doorKeyDark").euler_angles().y;
  run.tap("Fence/doorKeyDark");
  ASSERT_GT(std::fabs(run.obj("Fence/doorKeyDark").euler_angles().y - closed), 45) << "the door did not open";
  // Through it and along the bank, south to the jetty and north to the bridge.
  ASSERT_TRUE(run.walk_to({35, 0, 0.5f}, 4));
  EXPECT_TRUE(run.walk_to({35, 0, -9}, 6)) << "the open door stands across the bank";
  ASSERT_TRUE(run.walk_to({35, 0, 0.5f}, 6));
  EXPECT_TRUE(run.walk_to({35, 0, 10}, 6)) << "the open door stands across the bank";
}

}  // namespace
