// The dog: meat put down in and out of its range and what the eating does to
// its sight, the catch (the chapter restarted while the dark door is locked,
// the player put back once it is open, an interstitial every second catch,
// Hard mode not ended), sight by mode, the stun, and its guard targets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChapterPlayRun.h"
#include "chapter/actors/DogGrandpa.h"
#include "chapter/items/Door.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"

namespace {

using chapter_play::ChapterPlayRun;
using chapter_play::level;
using V = VariblesGlobal;
using engine::Vec3;

// The grounds in small: the player at the origin looking along +z, the dog
// (the game's figure) at `dog` facing `dog_yaw`, its four guard points, the
// grandfather as a marker, the dark door (locked unless `open`), the meat
// at `meat` and the respawn point.
std::string grounds(Vec3 dog, float dog_yaw, Vec3 meat, bool locked = true) {
  char buf[2048];
  std::snprintf(buf, sizeof buf, R"(  - template: Chapter/Characters/Dog
    name: DogGrandPa
    tag: Bot
    layer: 2
    position: [%g, %g, %g]
    rotation: [0, %g, 0]
    components:
      - nav_agent: {speed: 3.6, acceleration: 40, angular_speed: 720}
      - collider: {box: [0.5, 0.9, 1.2], center: [0, 0.55, 0], trigger: true}
      - audio: {clip: steps, loop: true, length: 0.4}
      - behaviour: DogGrandpa
    children:
      - name: CameraDogPA
        position: [0, 0.85, 1.05]
        components:
          - camera: {depth: 5}
          - rigidbody: {kinematic: true, gravity: false}
  - {name: DogPos0, position: [-20, 0, -20]}
  - {name: DogPos1, position: [20, 0, -20]}
  - {name: DogPos2, position: [-20, 0, 20]}
  - {name: DogPos3, position: [20, 0, 20]}
  - {name: GrandPA, position: [-25, 0, 0]}
  - {name: SpawnPoint, position: [-10, 0.9, -10]}
  - name: IcoSkullText
    components: [{text: {text: "0"}}]
  - name: doorKeyDark
    position: [25, 0, 25]
    components:
      - collider: {box: [1.4, 2.2, 0.1]}
      - {behaviour: Door, fields: {Lock: %s, LockNameKey: KeyDark, Angle: 90}}
  - name: gm_meat
    position: [%g, %g, %g]
    shape: {box: [0.3, 0.2, 0.3], color: "#a82838"}
    components:
      - collider: {box: [0.3, 0.2, 0.3], navmesh: false}
      - behaviour: meat
)",
                dog.x, dog.y, dog.z, dog_yaw, locked ? "true" : "false", meat.x, meat.y, meat.z);
  return buf;
}

class Dog : public ::testing::Test {
 protected:
  void start(int mode, Vec3 dog, float yaw, Vec3 meat, bool locked = true, const std::string& extra = "") {
    app = std::make_unique<ChapterPlayRun>(level(grounds(dog, yaw, meat, locked) + extra, "game2"));
    app->content.add_scene_text("scene: chapt2\nobjects: []\n", "chapt2.yaml");
    V::GameMode = mode;
    V::game2_meatCoor = {-28, 0.2, 28};  // where the level start found the meat
    app->start("game2");
  }
  DogGrandpa& dog() { return app->the<DogGrandpa>(); }
  std::string skull() { return app->obj("IcoSkullText").get<engine::Text>()->text; }

  std::unique_ptr<ChapterPlayRun> app;
};

TEST_F(Dog, MeatPutDownInRangeHoldsItSixtySecondsBlindThenTheMeatGoesBack) {
  // Classic mode, the dog 6 units ahead facing away: it would see the player
  // at once but for the meat at its feet.
  start(1, {0, 0, 9}, 0, {20, 0.1, -20});
  V::SelectObject = "meat";
  app->step(2);  // in the hand; the world meat is off
  EXPECT_FALSE(app->active("gm_meat"));
  app->put_player({0, 0.9, 3});
  // The drop icon: put down in front of the player, within 7 of the dog.
  V::SelectObject.clear();
  V::ActionDropDown = 1;
  app->step(2);
  ASSERT_TRUE(app->active("gm_meat"));
  EXPECT_LE(engine::distance(app->obj("gm_meat").position(), dog().object().position()), 7);
  EXPECT_EQ(dog().state, DogGrandpa::Eating);
  EXPECT_FLOAT_EQ(dog().agent->speed, 3);
  EXPECT_NEAR(dog().eatTime, 60, 0.1);
  // The player within 10 hears of it.
  ASSERT_TRUE(app->exists("infobox"));
  EXPECT_EQ(V::infoboxText, VariblesGlobalText::Text51);

  // It walks to the meat and eats there; the player in plain view, 3 units
  // off, is not seen.
  app->run_for(5);
  EXPECT_EQ(dog().state, DogGrandpa::Eating);
  EXPECT_EQ(dog().currentAnimation, "isEat");
  EXPECT_TRUE(dog().object().get_in_children<engine::Animator>()->get_bool("isEat"));
  EXPECT_EQ(V::DogSee, 0);
  EXPECT_EQ(V::PlayerHide, 0);

  app->run_for(54.8);
  EXPECT_EQ(dog().state, DogGrandpa::Eating);
  app->run_for(0.4);
  EXPECT_NE(dog().state, DogGrandpa::Eating);
  EXPECT_FLOAT_EQ(dog().agent->speed, 9);
  EXPECT_LT(engine::distance(app->obj("gm_meat").position(), V::game2_meatCoor), 1e-3f);
}

TEST_F(Dog, HeldStillByThePauseItStillSeesAndCountsButRunsNowhere) {
  // Classic mode, the dog 10 units ahead of the player, facing him.
  start(1, {0, 0, 10}, 180, {20, 0.1, -20});
  V::PauseGame = true;
  app->step(2);
  const Vec3 at = dog().object().position();  // where the hold put it
  EXPECT_EQ(V::DogSee, 1);  // it sees him, and would run at him
  EXPECT_FLOAT_EQ(dog().agent->speed, 9);
  EXPECT_NEAR(engine::distance(DogGrandpa::PositionGo, app->obj("FPSController").position()), 0, 1e-3f);
  V::PlayerHide = 1;
  app->run_for(4.2);
  EXPECT_EQ(V::DogSee, 0);  // the time since it saw him ran
  EXPECT_LT(engine::distance(dog().object().position(), at), 0.01f);
  V::PauseGame = false;
  app->run_for(1);
  EXPECT_GT(engine::distance(dog().object().position(), at), 2.0f);
}

TEST_F(Dog, MeatOutOfRangeOrInTheHandIsIgnoredAndNoNoticeFarFromThePlayer) {
  // Ghost mode: nothing is seen, only the meat counts.
  start(0, {0, 0, 20}, 180, {0, 0.1, 12.8});  // 7.2 units from the dog
  app->step(3);
  EXPECT_NE(dog().state, DogGrandpa::Eating);
  EXPECT_FLOAT_EQ(dog().eatTime, 0);

  // Held meat is not there, even where it would be in range.
  V::SelectObject = "meat";
  app->step(2);
  ASSERT_FALSE(app->active("gm_meat"));
  app->obj("gm_meat").set_position(dog().object().position() + Vec3{0, 0.1, 1});
  app->step(3);
  EXPECT_NE(dog().state, DogGrandpa::Eating);

  // Put down, and lying 6.5 from the dog with the player 12 away: it eats,
  // no notice.
  V::SelectObject.clear();
  V::ActionDropDown = 1;
  app->step(2);
  ASSERT_TRUE(app->active("gm_meat"));
  app->obj("gm_meat").set_position(dog().object().position() + Vec3{0, 0.1, -6.5});
  app->put_player({0, 0.9, 8});
  app->step();
  EXPECT_EQ(dog().state, DogGrandpa::Eating);
  EXPECT_FALSE(app->exists("infobox"));
  // Taken away again mid-meal: the meal ends at once.
  app->obj("gm_meat").set_position({-25, 0.1, -25});
  app->step(2);
  EXPECT_EQ(dog().state, DogGrandpa::Running);
}

TEST_F(Dog, CatchWhileTheDarkDoorIsLockedRestartsTheChapterAfterFiveAndAHalfSeconds) {
  start(1, {0, 0, 1.5f}, 180, {-28, 0.2, 28});
  V::SelectObject = "Knife";
  app->step();
  EXPECT_EQ(dog().state, DogGrandpa::Catching);
  EXPECT_EQ(V::DogSee, 1);
  EXPECT_TRUE(app->active("DogGrandPa/CameraDogPA"));
  EXPECT_TRUE(app->exists("soundDogAttack"));
  app->run_for(1.3);
  EXPECT_EQ(dog().state, DogGrandpa::Catching);
  EXPECT_EQ(dog().currentAnimation, "isAttacking");
  app->run_for(0.3);
  EXPECT_EQ(dog().state, DogGrandpa::AfterCatch);
  EXPECT_EQ(V::SelectObject, "");
  EXPECT_EQ(V::tCanvasBlood, 1);
  EXPECT_FALSE(app->obj("DogGrandPa/CameraDogPA").get<engine::RigidBody>()->is_kinematic());

  app->run_for(3.8);
  EXPECT_EQ(app->e->scene_name(), "game2");
  app->run_for(0.1);
  EXPECT_EQ(app->e->scene_name(), "chapt2");
}

TEST_F(Dog, CatchWithTheDoorOpenPutsThePlayerBackAndAsksForAnAdvertEverySecondCatch) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    start(mode, {0, 0, 1.5f}, 180, {-28, 0.2, 28}, false);
    V::ADcounter = 0;
    const Vec3 home = dog().object().position();
    app->step();
    EXPECT_EQ(dog().state, DogGrandpa::Catching);
    app->run_for(1.5 + 3.05);
    EXPECT_TRUE(V::ShowADinter);  // asked for 1 s before the end
    EXPECT_EQ(V::ADcounter, 1);
    app->run_for(1.0);
    EXPECT_EQ(app->e->scene_name(), "game2");  // Hard mode too: the dog never ends the game
    EXPECT_EQ(V::Death, 1);
    EXPECT_EQ(skull(), "1");
    EXPECT_LT(engine::distance(app->obj("FPSController").position(), {-10, 0.9, -10}), 0.2f);
    EXPECT_LT(engine::distance(dog().object().position(), home), 0.5f);
    EXPECT_EQ(V::PlayerHide, 0);
    EXPECT_FALSE(app->active("DogGrandPa/CameraDogPA"));

    // The second catch in a row: no interstitial, the counter back to 0.
    V::ShowADinter = false;
    app->put_player(dog().object().position() + Vec3{0, 0.9, -1.5f});
    app->step();
    ASSERT_EQ(dog().state, DogGrandpa::Catching);
    app->run_for(1.5 + 3.05);
    EXPECT_FALSE(V::ShowADinter);
    EXPECT_EQ(V::ADcounter, 0);
    app->run_for(1.0);
    EXPECT_EQ(V::Death, 2);
    EXPECT_EQ(app->e->scene_name(), "game2");
  }
}

TEST_F(Dog, SightByMode) {
  struct Case {
    int mode;
    Vec3 player;  // the dog at the origin of its own ring, facing +z
    bool seen;
  };
  // The dog stands at (0, 0, 20) facing +z: a player at (0, 0.9, -10) is
  // straight behind it, 30 units away.
  const Case cases[] = {
      {1, {0, 0.9, -10}, true},     // Classic: every direction, up to 50
      {2, {0, 0.9, -10}, true},     // Hard
      {3, {0, 0.9, -10}, false},    // Easy: not behind it beyond 12
      {3, {0, 0.9, 9}, true},       // Easy: within 12 at any angle
      {3, {15, 0.9, 28}, true},     // Easy: 62 degrees off its facing, 17 away
      {0, {0, 0.9, 18}, false},     // Ghost: never
      {1, {-25, 0.9, -25}, false},  // beyond 50
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    start(c.mode, {0, 0, 20}, 0, {-28, 0.2, 28});
    app->put_player(c.player);
    V::DogSee = 0;  // what the first frame saw from the origin
    app->step();
    EXPECT_EQ(V::DogSee, c.seen ? 1 : 0);
  }
}

TEST_F(Dog, AZoneBetweenItAndThePlayerDoesNotHideHimAWallDoes) {
  const std::string zone =
      "  - name: Zone\n    position: [0, 1, 10]\n    components: [{collider: {box: [6, 3, 1], trigger: true}}]\n";
  start(1, {0, 0, 20}, 180, {-28, 0.2, 28}, true, zone);
  EXPECT_EQ(V::DogSee, 1);
  const std::string wall = "  - name: Wall\n    position: [0, 1.5, 10]\n    components: [{collider: {box: [6, 3, 1]}}]\n";
  start(1, {0, 0, 20}, 180, {-28, 0.2, 28}, true, wall);
  EXPECT_EQ(V::DogSee, 0);
}

TEST_F(Dog, StunLaysItDownForFiveSecondsButNotDuringACatch) {
  start(1, {0, 0, 20}, 0, {-28, 0.2, 28});
  engine::SceneObject& shot = app->e->create_object("Shot");
  shot.set_tag("bullet");
  auto& collider = shot.add<engine::Collider>();
  dog().on_trigger_enter(collider);
  app->step();
  EXPECT_EQ(dog().state, DogGrandpa::Stunned);
  EXPECT_TRUE(dog().object().get_in_children<engine::Animator>()->get_bool("die"));
  app->run_for(4.9);
  EXPECT_EQ(dog().state, DogGrandpa::Stunned);
  app->run_for(0.2);
  EXPECT_NE(dog().state, DogGrandpa::Stunned);

  app->put_player(dog().object().position() + Vec3{0, 0.9, 1.5f});
  app->step();
  ASSERT_EQ(dog().state, DogGrandpa::Catching);
  dog().on_trigger_enter(collider);
  EXPECT_EQ(dog().state, DogGrandpa::Catching);
}

TEST_F(Dog, FollowsTheGrandfatherThenGuardsItsPointsAndTheHeldToolPicksThePoint) {
  start(0, {0, 0, 10}, 0, {-28, 0.2, 28});
  EXPECT_EQ(DogGrandpa::PositionGo, (Vec3{-25, 0, 0}));  // the grandfather
  EXPECT_FALSE(app->exists("DogPos0"));                  // the markers are gone
  V::game2_PosGrandPA = 1;
  auto next = [&] {
    dog().state = DogGrandpa::Waiting;
    dog().searchTime = 0;
    app->step();
    return DogGrandpa::PositionGo;
  };
  // Locked dark door: only the first two points.
  for (int i = 0; i < 12; ++i) {
    Vec3 p = next();
    EXPECT_TRUE(p == (Vec3{-20, 0, -20}) || p == (Vec3{20, 0, -20})) << p.x << " " << p.z;
  }
  V::SelectObject = "canoePaddle";
  EXPECT_EQ(next(), (Vec3{-20, 0, 20}));
  V::SelectObject = "Wood";
  EXPECT_EQ(next(), (Vec3{20, 0, 20}));
  // Open: all four come up.
  V::SelectObject.clear();
  app->obj("doorKeyDark").get<Door>()->Lock = false;
  bool far_points = false;
  for (int i = 0; i < 24; ++i) {
    Vec3 p = next();
    far_points = far_points || p.z > 0;
  }
  EXPECT_TRUE(far_points);
}

}  // namespace
