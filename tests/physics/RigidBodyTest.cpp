// Rigid bodies: gravity onto a floor, a force as one step of push, the
// kinematic switch, bodies added and removed at run time.
#include "PhysicsFixture.h"
#include "engine/physics/RigidBody.h"

using namespace engine;
using physics_test::Sim;

namespace {

const char* k_scene = R"(scene: T
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}
  - {name: Ball, position: [0, 5, 0], components: [{collider: {sphere: 0.5}}, {rigidbody: {mass: 2}}]}
  - {name: Drifter, position: [10, 5, 0], components: [{collider: {sphere: 0.5}}, {rigidbody: {mass: 2, gravity: false}}]}
  - {name: Cover, position: [-10, 3, 0], components: [{collider: {box: [1, 1, 1]}}]}
  - {name: Held, position: [5, 3, 0], components: [{collider: {box: [1, 1, 1]}}, {rigidbody: {kinematic: true}}]}
)";

TEST(RigidBody, FallsUnderGravityAndRestsOnTheFloor) {
  Sim run(k_scene);
  run.frames(15);
  float y = run.obj("Ball").position().y;
  EXPECT_LT(y, 5.0f);
  EXPECT_GT(y, 3.0f);
  run.frames(180);
  EXPECT_NEAR(run.obj("Ball").position().y, 0.5f, 0.05f);
}

TEST(RigidBody, AForceActsForOnePhysicsStep) {
  Sim run(k_scene);
  auto* b = run.obj("Drifter").get<RigidBody>();
  b->add_force({120, 0, 0});
  run.frames();
  // 120 / 2 kg x 1/60 s.
  EXPECT_NEAR(b->velocity().x, 1.0f, 1e-3f);
  EXPECT_NEAR(b->velocity().y, 0.0f, 1e-4f);
  run.frames(59);
  EXPECT_NEAR(run.obj("Drifter").position().x, 10 + 1.0f, 0.03f);
}

TEST(RigidBody, KinematicFollowsItsTransformAndIgnoresForces) {
  Sim run(k_scene);
  auto& held = run.obj("Held");
  auto* b = held.get<RigidBody>();
  b->add_force({1000, 0, 0});
  run.frames(30);
  EXPECT_NEAR(held.position().y, 3, 1e-4f);
  EXPECT_NEAR(held.position().x, 5, 1e-4f);
  held.set_position({6, 3, 0});
  run.frames();
  EXPECT_NEAR(held.position().x, 6, 1e-4f);
  // Switched to dynamic it falls from where it stands.
  b->set_kinematic(false);
  run.frames(30);
  EXPECT_LT(held.position().y, 2.5f);
  EXPECT_NEAR(held.position().x, 6, 0.05f);
}

TEST(RigidBody, AddedAndRemovedAtRunTime) {
  Sim run(k_scene);
  auto& cover = run.obj("Cover");
  run.frames(10);
  EXPECT_NEAR(cover.position().y, 3, 1e-5f);
  auto& b = cover.add<RigidBody>();
  b.add_force({0, 0, 600});  // 600 / 1 kg / 60 = 10 units per second forwards
  run.frames(10);
  EXPECT_LT(cover.position().y, 3);
  EXPECT_GT(cover.position().z, 1.0f);
  run.engine->destroy(b);
  run.frames();
  Vec3 p = cover.position();
  run.frames(20);
  EXPECT_EQ(cover.position(), p);
  // A body with no collider of its own still lands on the floor.
  auto& cam = run.engine->create_object("CatchCamera");
  cam.set_position({0, 2, 8});
  cam.add<RigidBody>();
  run.frames(120);
  EXPECT_NEAR(cam.position().y, 0.1f, 0.05f);
}

TEST(RigidBody, TimeScaleZeroPausesBodies) {
  Sim run(k_scene);
  run.engine->set_time_scale(0);
  run.frames(30);
  EXPECT_NEAR(run.obj("Ball").position().y, 5, 1e-5f);
}

}  // namespace
