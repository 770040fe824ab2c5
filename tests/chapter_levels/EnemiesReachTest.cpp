// Every place an enemy of the two play levels is sent to, reached by its
// own walking from where the level starts it: the grandmother's wandering
// points, the spots where the player hides or breaks something (which call
// her), the grandfather's calls by the camera zones and his way back to his
// post, and the dog's guard points; and the bad ending's dogs running to
// the grandfather. Ghost mode, so that nobody is distracted by the player
// on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "LevelRun.h"
#include "chapter/actors/DogGrandpa.h"
#include "chapter/actors/HumanMa.h"
#include "chapter/actors/HumanPa.h"

namespace {

using chapter_levels::LevelRun;
using engine::Vec3;

enum class Enemy { Grandmother, Grandfather, Dog };

// A floor area (x and z from, x and z to) and the height band of its floor.
struct Area {
  const char* name;
  float x0, z0, x1, z1;
  float y0 = -1, y1 = 1;
  bool holds(Vec3 p) const { return p.x >= x0 && p.x <= x1 && p.z >= z0 && p.z <= z1 && p.y >= y0 && p.y <= y1; }
};

// The rooms of the house.
constexpr Area kKitchen{"kitchen", 2.6f, -9, 12, 0};
constexpr Area kLiving{"living room", -12, -9, -2.6f, 0};
constexpr Area kBedroom{"bedroom", -12, 0, -2.6f, 9};
constexpr Area kHall{"hall", -2.4f, -9, 2.4f, 9};
constexpr Area kStore{"storeroom", 2.6f, 0, 12, 9};
constexpr Area kLoft{"loft", -2.4f, 4.9f, 2.4f, 9, 2.8f, 3.2f};
constexpr Area kBackyard{"back yard", 2.6f, 9.2f, 12.1f, 14.1f};
constexpr Area kYard{"front yard", -20, -22, 20, -9.2f};

// The grounds.
constexpr Area kFarmyard{"yard in the hedges", -9.7f, -2.7f, 9.7f, 20};
constexpr Area kGarden{"grandfather's garden", 10.6f, 19.9f, 20, 30.7f};
constexpr Area kWoodshed{"woodshed", -7, -8.7f, -1, -3.5f};
constexpr Area kToolShed{"tool shed", 11.1f, -26.4f, 16.9f, -21.6f};
constexpr Area kSmokehouse{"smokehouse", 17.1f, 11.1f, 22.9f, 16.9f};
constexpr Area kRiverside{"river bank", 33.6f, -36, 36.1f, 36};
constexpr Area kBarn{"barn", -95.9f, -97.7f, -80.1f, -82.9f};
constexpr Area kPrivy{"orchard", -22, 9, -17, 15};
constexpr Area kShedSide{"east side of the tool shed", 17.1f, -30, 22, -18};

struct Case {
  const char* label;
  const char* scene;
  Enemy who;
  const char* point;  // the scene object whose position is the target; null: `at`
  Vec3 at;
  Area area;          // where the enemy stands once it is there
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.label; }

float arrive_radius(Enemy who) { return who == Enemy::Dog ? 2.5f : 2.0f; }

class Reach : public ::testing::TestWithParam<Case> {};

TEST_P(Reach, TheEnemyWalksThereFromItsStart) {
  const Case& c = GetParam();
  LevelRun run(c.scene, 0);
  if (std::string(c.scene) == "game2") {
    // The fly-over holds everyone still first.
    ASSERT_TRUE(run.run_until(20, [] { return !VariblesGlobal::PauseGame; }));
  }
  Vec3 target = c.at;
  if (c.point) target = run.obj(c.point).position();

  const char* name = c.who == Enemy::Grandmother ? "GrandMA" : c.who == Enemy::Grandfather ? "GrandPA" : "DogGrandPa";
  engine::SceneObject& enemy = run.obj(name);
  // The target is held every frame, so that neither a search nor a standstill
  // sends it elsewhere on the way.
  auto hold = [&] {
    if (c.who == Enemy::Grandmother) HumanMa::PositionGo = target;
    else if (c.who == Enemy::Grandfather) HumanPa::PositionGo = target;
    else DogGrandpa::PositionGo = target;
  };
  auto there = [&] {
    const Vec3 p = enemy.position();
    return engine::distance(p, target) <= arrive_radius(c.who) && c.area.holds(p);
  };
  const bool reached = run.run_until(120, there, hold);
  const Vec3 p = enemy.position();
  EXPECT_TRUE(reached) << name << " stopped at (" << p.x << ", " << p.y << ", " << p.z << "), not in the " << c.area.name
                       << " within " << arrive_radius(c.who) << " of (" << target.x << ", " << target.y << ", "
                       << target.z << ")";
}

INSTANTIATE_TEST_SUITE_P(
    House, Reach,
    ::testing::Values(
        // The grandmother's points, from the kitchen (her first target is
        // the origin, the hall's middle).
        Case{"the origin", "game", Enemy::Grandmother, nullptr, {0, 0.1f, 0}, kHall},
        Case{"table45", "game", Enemy::Grandmother, "table45", {}, kKitchen},
        Case{"ChairMainRoom", "game", Enemy::Grandmother, "ChairMainRoom", {}, kLiving},
        Case{"pumpkin371", "game", Enemy::Grandmother, "pumpkin371", {}, kKitchen},
        Case{"kitchenFridge", "game", Enemy::Grandmother, "kitchenFridge", {}, kKitchen},
        Case{"sideTable_4", "game", Enemy::Grandmother, "sideTable_4", {}, kLiving},
        // Where the player hides or breaks something loud: she is sent there.
        Case{"the wardrobe", "game", Enemy::Grandmother, nullptr, {-4.2f, 0.1f, 6.6f}, kBedroom},
        Case{"the cracked wall", "game", Enemy::Grandmother, nullptr, {9, 0, 12.4f}, kBackyard},
        Case{"the crate", "game", Enemy::Grandmother, nullptr, {9.6f, 0, 10.2f}, kBackyard},
        Case{"the barrel", "game", Enemy::Grandmother, nullptr, {10, 0, 12.9f}, kBackyard},
        // The grandfather, from his post, to the far corners of the house.
        Case{"grandfather: the bedroom", "game", Enemy::Grandfather, nullptr, {-9.5f, 0.1f, 2}, kBedroom},
        Case{"grandfather: the living room", "game", Enemy::Grandfather, nullptr, {-9.5f, 0.1f, -4}, kLiving},
        Case{"grandfather: the kitchen", "game", Enemy::Grandfather, nullptr, {9, 0.1f, -2}, kKitchen},
        Case{"grandfather: the storeroom", "game", Enemy::Grandfather, nullptr, {9, 0.1f, 5}, kStore},
        Case{"grandfather: the loft", "game", Enemy::Grandfather, nullptr, {0, 3, 7.5f}, kLoft}));

INSTANTIATE_TEST_SUITE_P(
    Grounds, Reach,
    ::testing::Values(
        // The grandmother's points, from where she starts in the yard.
        Case{"campfireStones", "game2", Enemy::Grandmother, "campfireStones", {}, kFarmyard},
        Case{"treeStump1", "game2", Enemy::Grandmother, "treeStump1", {}, kFarmyard},
        Case{"Stairs758", "game2", Enemy::Grandmother, "Stairs758", {}, kFarmyard},
        Case{"treeStump2", "game2", Enemy::Grandmother, "treeStump2", {}, kFarmyard},
        // The cupboards the player hides in: she may be sent to each.
        Case{"the woodshed's cupboard", "game2", Enemy::Grandmother, nullptr, {-5, 0, -5.6f}, kWoodshed},
        Case{"the tool shed's cupboard", "game2", Enemy::Grandmother, nullptr, {15.5f, 0, -24.3f}, kToolShed},
        Case{"the smokehouse's cupboard", "game2", Enemy::Grandmother, nullptr, {19.5f, 0, 13.2f}, kSmokehouse},
        Case{"the cupboard on the river bank", "game2", Enemy::Grandmother, nullptr, {35.5f, 0, -4}, kRiverside},
        Case{"the privy", "game2", Enemy::Grandmother, nullptr, {-18.5f, 0, 12}, kPrivy},
        Case{"the barn's cupboard", "game2", Enemy::Grandmother, nullptr, {-91.5f, 0, -95.6f}, kBarn},
        // The dog's guard points, from the grandfather's feet.
        Case{"DogPos0", "game2", Enemy::Dog, nullptr, {17.5f, 0, 25.8f}, kGarden},
        Case{"DogPos1", "game2", Enemy::Dog, nullptr, {18.5f, 0, -24}, kShedSide},
        Case{"DogPos2", "game2", Enemy::Dog, nullptr, {35, 0, -10}, kRiverside},
        Case{"DogPos3", "game2", Enemy::Dog, nullptr, {35, 0, 12}, kRiverside}));

// A camera zone entered by the player calls the grandfather from his post:
// he walks to the player, searches there and walks back to his post.
struct Call {
  const char* label;
  const char* scene;
  const char* zone;  // the zone's object path
  Area area;         // where the zone is
};

std::ostream& operator<<(std::ostream& os, const Call& c) { return os << c.label; }

class Called : public ::testing::TestWithParam<Call> {};

TEST_P(Called, TheGrandfatherComesToThePlayerAndGoesBackToHisPost) {
  const Call& c = GetParam();
  LevelRun run(c.scene, 0);
  if (std::string(c.scene) == "game2") ASSERT_TRUE(run.run_until(20, [] { return !VariblesGlobal::PauseGame; }));
  engine::SceneObject& pa = run.obj("GrandPA");
  const Vec3 post = run.the<HumanPa>().homePosition;
  const Vec3 zone = run.obj(c.zone).position();
  run.player().set_position({zone.x, zone.y - 0.1f, zone.z});  // standing in the zone
  run.step(2);
  const Vec3 at = run.player().position();
  ASSERT_LT(engine::distance(HumanPa::PositionGo, at), 0.01f) << "the zone did not call him";

  auto there = [&] { return engine::distance(pa.position(), at) <= 2 && c.area.holds(pa.position()); };
  const bool reached = run.run_until(60, there);
  Vec3 p = pa.position();
  EXPECT_TRUE(reached) << "he stopped at (" << p.x << ", " << p.y << ", " << p.z << "), not by the player in the " << c.area.name;

  run.player().set_position({-100, 0.9f, -100});  // the player gone, out of every zone
  const bool home = run.run_until(60, [&] { return HumanPa::CameraPosition && engine::distance(pa.position(), post) <= 1; });
  p = pa.position();
  EXPECT_TRUE(home) << "he stopped at (" << p.x << ", " << p.y << ", " << p.z << "), not at his post";
}

INSTANTIATE_TEST_SUITE_P(House, Called,
                         ::testing::Values(Call{"the bedroom zone", "game", "Zones/CameraZoneStairs", kBedroom},
                                           Call{"the hall camera", "game", "Zones/CameraZoneHall", kHall},
                                           Call{"the campfire call", "game2", "Zones/CampfireCall", kFarmyard}));

// The dogs of the grandfather's bad ending, at the cellar's far end, run to
// him when he whistles: each reaches "GrandPa1" from where it starts.
TEST(BadEndingDogs, EachRunsToTheGrandfatherWhenHeWhistles) {
  VariblesGlobal::BadEndNumber = 1;
  LevelRun run("gameover", 2);
  const Vec3 target = run.obj("GrandPa1").position();
  const char* dogs[] = {"BadDog1", "BadDog2", "BadDog3"};
  ASSERT_TRUE(run.run_until(20, [] { return VariblesGlobal::BadEndDog1 == 1; }));
  for (const char* name : dogs) {
    engine::SceneObject& dog = run.obj(name);
    const bool reached = run.run_until(20, [&] { return engine::distance(dog.position(), target) <= 1.5f; });
    const Vec3 p = dog.position();
    EXPECT_TRUE(reached) << name << " stopped at (" << p.x << ", " << p.y << ", " << p.z << ")";
  }
}

}  // namespace
