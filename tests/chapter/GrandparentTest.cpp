// The grandparents: sight by angle and distance in every mode, hiding,
// the catch and the respawn with its interstitial request, the stun, the
// grandfather's post and calls, the grandmother's wandering, and Hard mode.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ChapterRun.h"
#include "chapter/actors/HumanMa.h"
#include "chapter/actors/HumanPa.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"

using V = VariblesGlobal;
using engine::Vec3;

namespace {

constexpr float k_dt = 1.0f / 60;

// An enemy's figure: an agent, a trigger volume, the five animation bools,
// footsteps and a catch camera with a rigid body.
std::string enemy(const char* name, const char* cls, const char* camera, Vec3 at) {
  char pos[64];
  std::snprintf(pos, sizeof pos, "[%g, %g, %g]", at.x, at.y, at.z);
  return std::string("  - name: ") + name + "\n    tag: Bot\n    layer: 2\n    position: " + pos +
         "\n    components:\n"
         "      - nav_agent: {speed: 3, acceleration: 20, angular_speed: 0}\n"
         "      - collider: {capsule: [0.4, 1.8], center: [0, 0.9, 0], trigger: true}\n"
         "      - animator: {bools: [die, search, idle, attack, walk]}\n"
         "      - audio: {clip: steps, loop: true, length: 0.5}\n"
         "      - behaviour: " + cls + "\n"
         "    children:\n"
         "      - name: " + camera + "\n"
         "        position: [0, 1.6, 0.3]\n"
         "        components:\n"
         "          - camera: {depth: 5}\n"
         "          - rigidbody: {kinematic: true, gravity: false}\n";
}

std::string level(const std::string& scene, const std::string& enemies, Vec3 player) {
  char pos[64];
  std::snprintf(pos, sizeof pos, "[%g, %g, %g]", player.x, player.y, player.z);
  return "scene: " + scene + R"(
objects:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{collider: {box: [140, 1, 140]}}]
  - name: FPSController
    tag: Player
    position: )" + pos + R"(
    components:
      - mover: {height: 1.8, radius: 0.4}
    children:
      - name: Head
        tag: PlayerHead
        components: [{collider: {capsule: [0.4, 1.8]}}]
      - name: CameraFPS
        position: [0, 0.7, 0]
        components: [{camera: {depth: 0}}]
  - name: PosGrandPA
    position: [0, 0, 0]
  - name: SpawnPoint
    position: [-30, 0.9, -30]
  - name: Canvas
    components: [{canvas: {}}]
    children:
      - name: IcoSkullText
        components: [{text: {text: "0"}}]
  - {name: table45, position: [20, 0, 20]}
  - {name: ChairMainRoom, position: [-20, 0, 20]}
  - {name: pumpkin371, position: [20, 0, -20]}
  - {name: kitchenFridge, position: [-20, 0, -20]}
  - {name: sideTable_4, position: [0, 0, 25]}
)" + enemies;
}

class Grandparents : public ::testing::Test {
 protected:
  // Loads a level with the grandfather at the origin facing +z (or the
  // grandmother there, or both) and the player at `player`; `extra` adds
  // objects (YAML list items).
  engine::Engine& start(int mode, Vec3 player, bool pa = true, bool ma = false, const std::string& scene = "fixture",
                        const std::string& extra = "") {
    std::string enemies = extra;
    if (pa) enemies += enemy("GrandPA", "HumanPa", "CameraGrandPA", {0, 0, 0});
    if (ma) enemies += enemy("GrandMA", "HumanMa", "CameraGrandMA", {0, 0, pa ? 0.5f : 0.0f});
    // A fresh content set for each level: scene names are taken once.
    holder = std::make_unique<chapter_test::ChapterRun>();
    holder->add_scene("scene: gameover\nobjects: []\n", "gameover.yaml");
    holder->add_scene(level(scene, enemies, player), scene + ".yaml");
    engine::Engine& e = holder->new_run();
    V::GameMode = mode;
    e.load_scene_now(scene);
    return e;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) holder->run->step(k_dt);
  }
  void seconds(float s) { frames(static_cast<int>(std::lround(s / k_dt))); }
  HumanPa& pa() { return *holder->run->find("GrandPA")->get<HumanPa>(); }
  HumanMa& ma() { return *holder->run->find("GrandMA")->get<HumanMa>(); }
  engine::SceneObject& player() { return *holder->run->find("FPSController"); }
  // A stun-gun shot: a small collider tagged "bullet" at `at`.
  engine::SceneObject& shot(Vec3 at) {
    engine::SceneObject& b = holder->run->create_object("Bullet");
    b.set_tag("bullet");
    b.set_position(at);
    b.add<engine::Collider>().set_sphere(0.1f);
    return b;
  }

  std::unique_ptr<chapter_test::ChapterRun> holder;
};

// A point `d` units from the origin at `deg` degrees from +z, at the
// player's standing height.
Vec3 around(float d, float deg) {
  float r = deg * 3.14159265f / 180;
  float flat = std::sqrt(std::max(0.0f, d * d - 0.9f * 0.9f));
  return {flat * std::sin(r), 0.9f, flat * std::cos(r)};
}

struct SightCase {
  int mode;
  float distance;
  float degrees;
  bool seen;
};

TEST_F(Grandparents, SightByAngleAndDistanceInEveryMode) {
  // Classic 150, Hard 180, Easy 100 degrees; within 7 at any angle, never
  // beyond 50; Ghost (and any mode not above 0) never sees.
  const SightCase cases[] = {
      {1, 10, 149, true},  {1, 10, 151, false}, {1, 6, 180, true},  {1, 8, 180, false},
      {1, 6.95f, 179, true}, {1, 7.05f, 179, false}, {1, 49.9f, 0, true}, {1, 50.1f, 0, false},
      {1, 55, 0, false},   {2, 10, 179, true},  {2, 49.9f, 10, true}, {3, 10, 99, true},
      {3, 10, 101, false}, {3, 6, 170, true},   {0, 3, 0, false},   {0, 6, 0, false},
      {-1, 3, 0, false},   {5, 10, 149, true},  {5, 10, 151, false},
  };
  for (const SightCase& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.distance) + " units at " +
                 std::to_string(c.degrees) + " degrees");
    start(c.mode, around(c.distance, c.degrees));
    frames(2);
    EXPECT_EQ(V::PaSee, c.seen ? 1 : 0);
  }
}

TEST_F(Grandparents, GrandmotherSightByMode) {
  const SightCase cases[] = {
      {1, 10, 129, true}, {1, 10, 131, false}, {2, 10, 159, true}, {2, 10, 161, false},
      {3, 10, 89, true},  {3, 10, 91, false},  {0, 2, 0, false},
  };
  for (const SightCase& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " at " + std::to_string(c.degrees));
    start(c.mode, around(c.distance, c.degrees), false, true);
    frames(2);
    EXPECT_EQ(V::MaSee, c.seen ? 1 : 0);
    EXPECT_EQ(V::PaSee, 0);
  }
}

TEST_F(Grandparents, ModeSetsSpeedAndAngleOnTheFirstFrame) {
  start(2, around(30, 180), true, true);
  frames(1);
  EXPECT_FLOAT_EQ(pa().sightAngle, 180);
  EXPECT_FLOAT_EQ(pa().agent->speed, 3.8f);
  EXPECT_FLOAT_EQ(ma().sightAngle, 160);
  EXPECT_FLOAT_EQ(ma().agent->speed, 3.5f);
  start(3, around(30, 180), true, true);
  frames(1);
  EXPECT_FLOAT_EQ(pa().agent->speed, 2);
  EXPECT_FLOAT_EQ(ma().agent->speed, 1.8f);
  start(1, around(30, 180), true, true);
  frames(1);
  EXPECT_FLOAT_EQ(pa().sightAngle, 150);
  EXPECT_FLOAT_EQ(pa().agent->speed, 3);  // the level's own speed
}

TEST_F(Grandparents, WallBlocksSightAndHiddenPlayerIsNotSeenEvenAtOneUnit) {
  engine::Engine& e = start(1, around(1, 0));
  V::PlayerHide = 1;
  frames(3);
  EXPECT_EQ(V::PaSee, 0);
  EXPECT_EQ(pa().state, 0);
  // Hiding while seen: the flag runs out 1 s after the last sighting.
  V::PlayerHide = 0;
  player().set_position(around(5, 0));
  frames(1);
  EXPECT_EQ(V::PaSee, 1);
  V::PlayerHide = 1;
  seconds(0.9f);
  EXPECT_EQ(V::PaSee, 1);
  seconds(0.2f);
  EXPECT_EQ(V::PaSee, 0);
  (void)e;
}

// The sight ray passes through trigger volumes on any layer (hint zones,
// camera zones, finish lines) and stops only at solid things.
TEST_F(Grandparents, SightPassesThroughTriggerVolumesAndStopsAtSolidOnes) {
  const char* zone = "  - {name: HintZone, position: [0, 1, 5], components: [{collider: {box: [4, 3, 1], trigger: true}}]}\n";
  const char* crate = "  - {name: Crate, position: [0, 1, 5], components: [{collider: {box: [4, 3, 1]}}]}\n";
  engine::Engine& e = start(1, around(10, 0), true, false, "fixture", zone);
  frames(2);
  EXPECT_EQ(e.find("HintZone")->layer(), 0);
  EXPECT_EQ(V::PaSee, 1);
  start(1, around(10, 0), true, false, "fixture", crate);
  frames(2);
  EXPECT_EQ(V::PaSee, 0);
}

TEST_F(Grandparents, ClassicCatchKnocksTheCameraAndRespawnsAfterFiveSeconds) {
  engine::Engine& e = start(1, around(1.5f, 0));
  V::SelectObject = "Crowbar";
  frames(1);
  EXPECT_EQ(pa().state, 3);
  EXPECT_EQ(V::PlayerHide, 1);
  engine::SceneObject* cam = e.find("CameraGrandPA");
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->active_self());
  EXPECT_TRUE(e.find("GrandPA")->get<engine::Animator>()->get_bool("attack"));
  EXPECT_FALSE(e.find("GrandPA")->get<engine::Animator>()->get_bool("walk"));

  seconds(1.0f);
  EXPECT_EQ(pa().state, 4);
  EXPECT_EQ(V::ActionDropDown, 1);
  EXPECT_EQ(V::tCanvasBlood, 1);
  EXPECT_EQ(V::SelectObject, "");
  EXPECT_FALSE(cam->get<engine::RigidBody>()->is_kinematic());

  // The interstitial is asked for 1 s before the player is put back.
  seconds(2.9f);
  EXPECT_FALSE(V::ShowADinter);
  seconds(0.15f);
  EXPECT_TRUE(V::ShowADinter);
  EXPECT_EQ(V::ADcounter, 1);
  EXPECT_EQ(pa().adRequested, 1);
  EXPECT_EQ(V::Death, 0);

  seconds(1.0f);
  EXPECT_EQ(pa().state, 0);
  EXPECT_EQ(V::Death, 1);
  EXPECT_EQ(V::PlayerHide, 0);
  EXPECT_EQ(V::tCanvasBlood, 0);
  EXPECT_FALSE(cam->active_self());
  EXPECT_TRUE(cam->get<engine::RigidBody>()->is_kinematic());
  EXPECT_NEAR(distance(cam->local_position(), Vec3{0, 1.6f, 0.3f}), 0, 1e-3f);
  EXPECT_NEAR(distance(player().position(), Vec3{-30, 0.9f, -30}), 0, 0.05f);
  EXPECT_EQ(e.find("IcoSkullText")->get<engine::Text>()->text, "1");
  EXPECT_EQ(e.scene_name(), "fixture");

  // A second catch counts on; the request is made again.
  V::ShowADinter = false;
  V::ADcounter = 0;
  player().set_position(around(1.5f, 0));
  seconds(5.2f);
  EXPECT_EQ(V::Death, 2);
  EXPECT_EQ(V::ADcounter, 1);
  EXPECT_TRUE(V::ShowADinter);
  EXPECT_EQ(e.find("IcoSkullText")->get<engine::Text>()->text, "2");
}

TEST_F(Grandparents, TwoCatchesInOneFrameTheFirstTakesThePlayer) {
  start(1, around(1.2f, 0), true, true);
  frames(1);
  EXPECT_EQ(pa().state, 3);
  EXPECT_NE(ma().state, 3);  // the catch hides the player from her
  seconds(5.2f);
  EXPECT_EQ(V::Death, 1);
}

TEST_F(Grandparents, StunLaysDownButNotDuringACatch) {
  engine::Engine& e = start(1, around(30, 180));
  frames(1);
  engine::SceneObject& bullet = shot({5, 1, 5});
  frames(1);
  bullet.set_position({0, 1, 0});
  frames(2);
  EXPECT_EQ(pa().state, 2);
  EXPECT_NEAR(pa().stunTime, 200, 0.05f);
  // Stunned, he cannot see the player at 1 unit.
  player().set_position(around(1, 0));
  frames(3);
  EXPECT_EQ(V::PaSee, 0);
  EXPECT_TRUE(e.find("GrandPA")->get<engine::Animator>()->get_bool("die"));

  // A shot during a catch changes nothing.
  start(1, around(1.5f, 0));
  frames(1);
  ASSERT_EQ(pa().state, 3);
  shot({0, 1, 0});
  frames(2);
  EXPECT_EQ(pa().state, 3);
}

TEST_F(Grandparents, GrandmotherStunsForLessAndLaughsHerOwnWay) {
  engine::Engine& e = start(1, around(30, 180), false, true);
  frames(1);
  (void)e;
  shot({0, 1, 0});
  frames(2);
  EXPECT_EQ(ma().state, 2);
  EXPECT_NEAR(ma().stunTime, 120, 0.05f);
}

TEST_F(Grandparents, GrandfatherAnswersACallSearchesAndWalksBack) {
  // Ghost mode: he never sees the player, but calls still send him.
  start(0, {12, 0.9f, 0});
  frames(5);
  EXPECT_TRUE(HumanPa::CameraPosition);
  EXPECT_TRUE(holder->run->find("GrandPA")->get<engine::Animator>()->get_bool("idle"));
  EXPECT_EQ(holder->run->find("PosGrandPA"), nullptr);  // the post marker is gone
  HumanPa::State2 = 1;
  frames(1);
  EXPECT_EQ(HumanPa::State2, 0);
  EXPECT_NEAR(HumanPa::PositionGo.x, 12, 1e-3f);
  seconds(5);
  EXPECT_EQ(pa().state, 1);
  EXPECT_FALSE(HumanPa::CameraPosition);
  EXPECT_EQ(V::PaSee, 0);
  seconds(5.1f);
  EXPECT_EQ(pa().state, 0);
  EXPECT_NEAR(distance(HumanPa::PositionGo, Vec3{0, 0, 0}), 0, 1e-3f);
  // Nearing the post he may search once more on the way (within 2 but not
  // yet within 1 counts as elsewhere); the agent walks on meanwhile.
  for (int i = 0; i < 15 * 60 && !HumanPa::CameraPosition; ++i) frames(1);
  EXPECT_TRUE(HumanPa::CameraPosition);
  EXPECT_LT(distance(holder->run->find("GrandPA")->position(), Vec3{0, 0, 0}), 1.0f);
  EXPECT_EQ(pa().state, 0);
}

TEST_F(Grandparents, HeldStillByThePauseTheyStillSeeAndCountButWalkNowhere) {
  // Classic mode, the player in plain view 6 units ahead, the grandmother
  // beside the grandfather with a point of her own to walk to.
  start(1, around(6, 0), true, true, "game");
  V::PauseGame = true;
  HumanMa::PositionGo = {20, 0, -20};
  const Vec3 pa_at = holder->run->find("GrandPA")->position();
  const Vec3 ma_at = holder->run->find("GrandMA")->position();
  frames(2);
  // They see him, and know where he is...
  EXPECT_EQ(V::PaSee, 1);
  EXPECT_EQ(V::MaSee, 1);
  EXPECT_NEAR(distance(HumanPa::PositionGo, player().position()), 0, 1e-3f);
  // ...and the time since they last saw him runs once he hides.
  V::PlayerHide = 1;
  seconds(1.2f);
  EXPECT_EQ(V::PaSee, 0);
  EXPECT_EQ(V::MaSee, 0);
  seconds(3);
  // But neither has taken a step.
  EXPECT_LT(distance(holder->run->find("GrandPA")->position(), pa_at), 0.01f);
  EXPECT_LT(distance(holder->run->find("GrandMA")->position(), ma_at), 0.01f);
  // Let go, they walk.
  V::PauseGame = false;
  seconds(1);
  EXPECT_GT(distance(holder->run->find("GrandPA")->position(), pa_at), 1.0f);
  EXPECT_GT(distance(holder->run->find("GrandMA")->position(), ma_at), 1.0f);
}

TEST_F(Grandparents, GrandmotherWandersBetweenTheHousePoints) {
  start(0, {-40, 0.9f, 40}, false, true, "game");
  HumanMa::PositionGo = {0, 0, 0};  // her first target in "game" is whatever it holds
  frames(1);
  EXPECT_EQ(ma().state, 1);  // already there: she searches
  seconds(5.1f);
  EXPECT_EQ(ma().state, 0);
  bool known = false;
  for (Vec3 p : {Vec3{20, 0, 20}, Vec3{-20, 0, 20}, Vec3{20, 0, -20}, Vec3{-20, 0, -20}, Vec3{0, 0, 25}})
    known = known || distance(HumanMa::PositionGo, p) < 1e-3f;
  EXPECT_TRUE(known);
  seconds(15);
  EXPECT_EQ(ma().state, 1);
  EXPECT_LT(distance(holder->run->find("GrandMA")->position(), HumanMa::PositionGo), 2.1f);
}

TEST_F(Grandparents, HardCatchLoadsGameOverWithTheCatcher) {
  for (bool by_pa : {true, false}) {
    SCOPED_TRACE(by_pa ? "grandfather" : "grandmother");
    engine::Engine& e = start(2, around(1.5f, 0), by_pa, !by_pa);
    V::BadEndNumber = by_pa ? 0 : 1;
    seconds(4.9f);
    EXPECT_EQ(e.scene_name(), "fixture");
    seconds(0.2f);
    EXPECT_EQ(e.scene_name(), "gameover");
    EXPECT_EQ(V::BadEndNumber, by_pa ? 1 : 0);
    EXPECT_EQ(V::Death, 1);
  }
}

}  // namespace
