// The character mover: landing, sliding along a wall, the crouch test
// (a ray straight up finds a low ceiling), triggers, collider off.
#include "PhysicsFixture.h"
#include "engine/physics/CharacterMover.h"

using namespace engine;
using physics_test::Sim;

namespace {

const char* k_scene = R"(scene: T
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}
  - {name: Wall, position: [3, 2, 0], components: [{collider: {box: [1, 4, 40]}}]}
  - {name: Ceiling, position: [-5, 1.2, 0], components: [{collider: {box: [4, 0.2, 4]}}]}
  - {name: Zone, position: [0, 1, 8], components: [{collider: {box: [2, 2, 2], trigger: true}}, {behaviour: Probe}]}
  - name: Player
    tag: Player
    position: [0, 3, 0]
    components:
      - collider: {capsule: [0.5, 2], center: [0, 1, 0]}
      - mover: {height: 2, radius: 0.5, center: [0, 1, 0]}
      - behaviour: Probe
    children:
      - {name: Head, position: [0, 1.6, 0]}
)";

CharacterMover& mover(Sim& run) { return *run.obj("Player").get<CharacterMover>(); }

void fall(Sim& run, int n = 40) {
  for (int i = 0; i < n; ++i) mover(run).move({0, -0.2f, 0});
}

TEST(Mover, LandsOnTheFloorAndIsGrounded) {
  Sim run(k_scene);
  auto& m = mover(run);
  m.move({0, -0.5f, 0});
  EXPECT_FALSE(m.grounded());
  EXPECT_NEAR(run.obj("Player").position().y, 2.5f, 1e-4f);
  fall(run);
  EXPECT_TRUE(m.grounded());
  EXPECT_NEAR(run.obj("Player").position().y, 0, 0.05f);
  EXPECT_GE(run.obj("Player").position().y, 0);
  // Walking on flat ground with a little downward speed keeps it grounded.
  m.move({0.5f, -0.01f, 0});
  EXPECT_TRUE(m.grounded());
  EXPECT_NEAR(run.obj("Player").position().x, 0.5f, 1e-3f);
}

TEST(Mover, SlidesAlongAWall) {
  Sim run(k_scene);
  fall(run);
  auto& p = run.obj("Player");
  float z0 = p.position().z;
  for (int i = 0; i < 5; ++i) mover(run).move({1, -0.02f, 1});
  // The wall's face is at x = 2.5; the capsule's radius keeps it 0.5 off.
  EXPECT_LE(p.position().x, 2.0f + 1e-3f);
  EXPECT_GT(p.position().x, 1.9f);
  EXPECT_GT(p.position().z - z0, 4.5f);
  EXPECT_TRUE(mover(run).grounded());
}

TEST(Mover, CrouchTestFindsALowCeilingAboveTheCamera) {
  Sim run(k_scene);
  auto& p = run.obj("Player");
  auto& m = mover(run);
  m.height = 1;
  m.center = {0, 0.5f, 0};
  p.get<Collider>()->height = 1;
  p.get<Collider>()->center = {0, 0.5f, 0};
  run.obj("Head").set_local_position({0, 0.8f, 0});
  fall(run);
  // Crouched, walk in under the ceiling (bottom at y = 1.1).
  for (int i = 0; i < 10; ++i) m.move({-0.5f, -0.01f, 0});
  run.frames();
  ASSERT_NEAR(p.position().x, -5, 1e-3f);
  Vec3 cam = run.obj("Head").position();
  RayHit hit;
  ASSERT_TRUE(run.world().raycast(cam, Vec3::up(), &hit, m.height * 0.5f));
  EXPECT_EQ(hit.object->name(), "Ceiling");  // not the player's own capsule around the camera
  // In the open nothing is within reach above.
  for (int i = 0; i < 10; ++i) m.move({0.5f, -0.01f, 0});
  run.frames();
  EXPECT_FALSE(run.world().raycast(run.obj("Head").position(), Vec3::up(), &hit, m.height * 0.5f));
}

TEST(Mover, WalkingIntoAVolumeFiresEnterAndLeaving) {
  Sim run(k_scene);
  fall(run);
  run.frames();
  auto& zone = run.probe("Zone");
  for (int i = 0; i < 16 && zone.events.empty(); ++i) {
    mover(run).move({0, -0.01f, 0.5f});
    run.frames();
  }
  ASSERT_EQ(zone.events, std::vector<std::string>{"enter:Player"});
  EXPECT_EQ(run.probe("Player").count("enter:Zone"), 1);
  for (int i = 0; i < 10; ++i) {
    mover(run).move({0, -0.01f, 0.5f});
    run.frames();
  }
  EXPECT_EQ(zone.count("exit:Player"), 1);
}

TEST(Mover, WithItsColliderOffItPassesThroughAndCanBePlacedAnywhere) {
  Sim run(k_scene);
  fall(run);
  auto& p = run.obj("Player");
  auto& m = mover(run);
  m.set_collider_enabled(false);
  m.move({3, 0, 0});  // through the wall
  EXPECT_NEAR(p.position().x, 3, 1e-4f);
  p.set_position({3, 0.5f, 0});  // inside the wall: nothing undoes it
  run.frames();
  EXPECT_NEAR(p.position().x, 3, 1e-4f);
  m.set_collider_enabled(true);
  p.set_position({0, 0.5f, 0});
  m.move({0, -1, 0});
  EXPECT_TRUE(m.grounded());
  EXPECT_NEAR(p.position().y, 0, 0.05f);
}

}  // namespace
