// Steady frames of the physics and navigation systems allocate nothing:
// agents chasing a moving target, a walking mover, a falling body, trigger
// volumes and the pointer ray, all after a warm-up. Counts operator new and
// Bullet's own allocator.
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/ReplaceGlobalNew.h"

#include "PhysicsFixture.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/nav/PlayerNav.h"
#include "engine/nav/RouteWalker.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};

void count_allocation(std::size_t) {
  if (g_counting) ++g_allocations;
}
void* bt_alloc(size_t n) {
  if (g_counting) ++g_allocations;
  return std::malloc(n);
}
void bt_free(void* p) { std::free(p); }
}  // namespace

NS_REPLACE_GLOBAL_NEW(count_allocation)

using namespace engine;
using physics_test::Sim;

namespace {

TEST(SteadyFrame, PhysicsAndNavigationAllocateNothing) {
  btAlignedAllocSetCustom(bt_alloc, bt_free);
  Sim run(R"(scene: T
settings: {nav_agent_radius: 0.4}
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}
  - {name: Block, position: [0, 1.5, 0], components: [{collider: {box: [2, 3, 10]}}]}
  - {name: ZoneA, position: [5, 1, 5], components: [{collider: {box: [4, 2, 4], trigger: true}}, {behaviour: Probe}]}
  - {name: ZoneB, position: [-5, 1, -5], components: [{collider: {box: [4, 2, 4], trigger: true}}, {behaviour: Probe}]}
  - {name: Eye, position: [0, 5, -15], components: [{camera: {}}]}
  - {name: A1, position: [-8, 0, 0], components: [{nav_agent: {}}, {collider: {capsule: [0.4, 2], center: [0, 1, 0]}}]}
  - {name: A2, position: [8, 0, 0], components: [{nav_agent: {}}, {collider: {capsule: [0.4, 2], center: [0, 1, 0]}}]}
  - {name: A3, position: [0, 0, 12], components: [{nav_agent: {}}, {collider: {capsule: [0.4, 2], center: [0, 1, 0]}}]}
  - name: Player
    position: [-10, 0.1, -10]
    components: [{mover: {center: [0, 1, 0]}}, {collider: {capsule: [0.4, 1.8], center: [0, 0.9, 0]}}]
  - {name: Ball, position: [3, 4, -6], components: [{collider: {sphere: 0.3}}, {rigidbody: {}}]}
)");
  auto& nav = *run.engine->system<NavigationSystem>();
  auto& world = run.world();
  NavAgent* agents[] = {run.obj("A1").get<NavAgent>(), run.obj("A2").get<NavAgent>(), run.obj("A3").get<NavAgent>()};
  auto& mover = *run.obj("Player").get<CharacterMover>();
  run.engine->input().set_pointer_position({960, 400});
  Engine& e = *run.engine;
  float t = 0;
  auto frame = [&] {
    t += 1.0f / 60;
    Vec3 target{12 * std::sin(t * 0.5f), 0, 12 * std::cos(t * 0.5f)};
    for (auto* a : agents) a->set_destination(target);
    mover.move(Vec3{std::cos(t), -0.2f, std::sin(t)} * (4.0f / 60));
    e.input().sample();
    nav.physics_phase(e, 1.0f / 60);
    world.physics_phase(e, 1.0f / 60);
    world.pointer_phase(e);
    RayHit hit;
    world.raycast({0, 1.7f, -12}, {0, 0, 1}, &hit);
  };
  // The target circles every 12.6 s: after two rounds every buffer (ours
  // and Bullet's pair tables) has grown to what the round needs.
  for (int i = 0; i < 1600; ++i) frame();
  // The probes' own records must not count (short names stay in place).
  run.probe("ZoneA").events.reserve(4096);
  run.probe("ZoneB").events.reserve(4096);
  g_counting = true;
  for (int i = 0; i < 760; ++i) frame();
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // The frames did something: agents moved, triggers fired.
  EXPECT_GT(distance(run.obj("A1").position(), Vec3{-8, 0, 0}), 1.0f);
  EXPECT_GT(run.probe("ZoneA").events.size() + run.probe("ZoneB").events.size(), 0u);
}

}  // namespace

namespace {

// A player walked by input to and fro round a block, by the walk_to step's
// walker: after the first walk, no frame of walking allocates.
TEST(SteadyFrame, WalkingARouteByInputAllocatesNothing) {
  btAlignedAllocSetCustom(bt_alloc, bt_free);
  Sim run(R"(scene: T
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [40, 1, 40]}}]}
  - {name: Block, position: [0, 1.5, 0], components: [{collider: {box: [6, 3, 2]}}]}
  - name: Player
    tag: Player
    position: [0, 0.9, -8]
    components: [{collider: {capsule: [0.4, 1.8]}}, {mover: {height: 1.8, radius: 0.4}}, {behaviour: StickController}]
)", [](Registry& r) { r.add<physics_test::StickController>("StickController"); });
  run.frames(2);
  SceneObject& player = run.obj("Player");
  auto& mover = *player.get<CharacterMover>();
  NavMesh* mesh = run.engine->system<NavigationSystem>()->player_mesh(player_nav_settings(mover));
  ASSERT_NE(mesh, nullptr);
  RouteWalker walker(*run.engine, player, mover, *mesh);
  const Vec3 ends[2] = {{0, 0, 8}, {0, 0, -8}};
  int arrivals = 0;
  auto walk_to = [&](Vec3 to) {
    RouteWalker::Goal g;
    g.point = to;
    ASSERT_EQ(walker.start(g), RouteWalker::Status::Walking);
    for (int f = 0; f < 60 * 20; ++f) {
      RouteWalker::Status s = walker.steer();
      if (s == RouteWalker::Status::Arrived) {
        ++arrivals;
        return;
      }
      ASSERT_EQ(s, RouteWalker::Status::Walking);
      run.frames();
    }
  };
  walk_to(ends[0]);
  walk_to(ends[1]);
  g_counting = true;
  walk_to(ends[0]);
  walk_to(ends[1]);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(arrivals, 4);
}

}  // namespace
