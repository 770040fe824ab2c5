// The character mover: landing, sliding along a wall, the crouch test
// (a ray straight up finds a low ceiling), triggers, collider off,
// standing on and walking a slope, and stepping onto ledges.
#include <cmath>
#include <string>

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

TEST(Mover, StandsOnAWalkableSlopeAndWalksUpIt) {
  Sim run(R"(scene: T
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}
  - {name: Ramp, rotation: [0, 0, 30], components: [{collider: {box: [10, 0.2, 4]}}]}
  - name: Player
    position: [2, 2.5, 0]
    components: [{mover: {height: 1.8, radius: 0.4, center: [0, 0.9, 0]}}]
)");
  auto& p = run.obj("Player");
  auto& m = mover(run);
  for (int i = 0; i < 30; ++i) m.move({0, -0.1f, 0});
  ASSERT_TRUE(m.grounded());
  // Pressed onto it, as the players' controllers press a walking mover
  // (1 m/s, and the 8 m/s of a landing that the story player keeps), it
  // stays where it stands.
  Vec3 stand = p.position();
  for (float press : {1.f, 8.f}) {
    for (int i = 0; i < 60; ++i) m.move({0, -press / 60, 0});
    EXPECT_NEAR(p.position().x, stand.x, 1e-3f) << press;
    EXPECT_NEAR(p.position().y, stand.y, 0.02f) << press;
    EXPECT_TRUE(m.grounded());
  }
  // Walking uphill climbs it, on the ground.
  for (int i = 0; i < 20; ++i) m.move({0.05f, -0.02f, 0});
  float along = p.position().x - stand.x;
  EXPECT_GT(along, 0.6f);
  EXPECT_NEAR(p.position().y - stand.y, along * std::tan(30 * k_deg_to_rad), 0.03f);
  EXPECT_TRUE(m.grounded());
}

// Stepping: a mover of the players' size walks along +x from near x = 0
// into something whose near face is at x = 1, on a floor at y = 0.
std::string box(const char* name, Vec3 at, Vec3 size, float tilt = 0) {
  auto n = [](float v) { return std::to_string(v); };
  return "  - {name: " + std::string(name) + ", position: [" + n(at.x) + ", " + n(at.y) + ", " + n(at.z) +
         "], rotation: [0, 0, " + n(tilt) + "], components: [{collider: {box: [" + n(size.x) + ", " + n(size.y) +
         ", " + n(size.z) + "]}}]}\n";
}
std::string ledge(float h) { return box("Ledge", {3.5f, h / 2, 0}, {5, h, 4}); }
// A slab whose underside is 1.95 above the floor: room for the 1.8 m mover
// on the floor, not on top of a 0.2 m ledge, nor 0.2 m higher.
std::string slab(float x0, float x1) { return box("Slab", {(x0 + x1) / 2, 2.05f, 0}, {x1 - x0, 0.2f, 4}); }

struct StepCase {
  const char* what;
  std::string obstacles;
  Vec3 start;   // the mover's feet; below 0.05 it settles on the floor first
  Vec3 move;    // per move
  int moves;
  float top;    // climbs: ends well past the face with its feet at this height
  float max_x;  // otherwise: its feet stay at x <= max_x and y <= max_y
  float max_y;
};

TEST(Mover, StepsOntoLedgesUpToItsStepHeightAndNoFurther) {
  std::string stair;  // five 0.2 m risers, 0.3 m treads, the top at 1 m
  for (int k = 1; k <= 5; ++k) {
    float x0 = 1 + 0.3f * (k - 1);
    stair += box(("S" + std::to_string(k)).c_str(), {(x0 + 6) / 2, 0.1f * k, 0}, {6 - x0, 0.2f * k, 4});
  }
  // 55 degrees, rising from the floor at x = 1 (the lower edge of its top face).
  const float a = 55 * k_deg_to_rad;
  std::string slope = box("Slope", {1 + 2 * std::cos(a) + 0.2f * std::sin(a), 2 * std::sin(a) - 0.2f * std::cos(a), 0},
                          {4, 0.4f, 4}, 55);
  const Vec3 walk{0.05f, -0.02f, 0};  // 3 m/s at 60 moves a second, pressed to the ground
  const Vec3 feet0{0, 0.02f, 0};
  const StepCase cases[] = {
      {"a stair of 0.2 m risers is climbed to the top", stair, feet0, walk, 80, 1.0f, 0, 0},
      {"a 0.15 m ledge is stepped onto", ledge(0.15f), feet0, walk, 80, 0.15f, 0, 0},
      {"a ledge as high as the step is stepped onto", ledge(0.3f), feet0, walk, 80, 0.3f, 0, 0},
      // The story player keeps its landing speed as its press while grounded.
      {"a ledge is stepped onto while pressed down hard", ledge(0.25f), feet0, {0.05f, -0.133f, 0}, 80, 0.25f, 0, 0},
      {"a 0.31 m ledge is too high: it stays against it", ledge(0.31f), feet0, walk, 80, -1, 0.61f, 0.05f},
      {"a slope steeper than the limit is not climbed, nor stepped up", slope, feet0, walk, 80, -1, 0.8f, 0.05f},
      // Against a ceiling it may lean on the ledge's edge, never get under.
      {"no step onto a ledge without room above it", ledge(0.2f) + slab(1, 6), feet0, walk, 80, -1, 1, 0.2f},
      {"no step under a ceiling with no room to rise", ledge(0.2f) + slab(-5, 6), feet0, walk, 80, -1, 1, 0.2f},
      // One long move (a slow frame) must not carry it past either.
      {"no long step under a lintel too low to pass", ledge(0.2f) + slab(1.1f, 1.3f), feet0, {2, -0.02f, 0}, 1, -1,
       1.1f, 0.2f},
      {"no long step up through a low ceiling", ledge(0.2f) + slab(-5, 6), feet0, {2, -0.02f, 0}, 1, -1, 1, 0.2f},
      {"no step in the air", ledge(0.35f), {0, 0.1f, 0}, {0.05f, 0, 0}, 40, -1, 0.63f, 0.11f},
      {"no step while rising off the ground", ledge(0.28f), {0.5f, 0.02f, 0}, {0.2f, 0.05f, 0}, 1, -1, 0.65f, 0.1f},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    Sim run("scene: T\nobjects:\n"
            "  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}\n" +
            c.obstacles +
            "  - name: Player\n"
            "    position: [" + std::to_string(c.start.x) + ", " + std::to_string(c.start.y) + ", 0]\n"
            "    components:\n"
            "      - collider: {capsule: [0.4, 1.8], center: [0, 0.9, 0]}\n"
            "      - mover: {height: 1.8, radius: 0.4, center: [0, 0.9, 0], step_height: 0.3}\n");
    auto& p = run.obj("Player");
    auto& m = mover(run);
    ASSERT_FLOAT_EQ(m.step_height, 0.3f);
    if (c.start.y < 0.05f) {
      m.move({0, -0.05f, 0});
      ASSERT_TRUE(m.grounded());
    }
    for (int k = 0; k < c.moves; ++k) m.move(c.move);
    Vec3 feet = p.position();
    if (c.top >= 0) {
      EXPECT_GT(feet.x, 3) << "y " << feet.y;
      EXPECT_NEAR(feet.y, c.top, 0.05f);
      EXPECT_TRUE(m.grounded());
    } else {
      EXPECT_LE(feet.x, c.max_x) << "y " << feet.y;
      EXPECT_LE(feet.y, c.max_y) << "x " << feet.x;
    }
  }
}

}  // namespace
