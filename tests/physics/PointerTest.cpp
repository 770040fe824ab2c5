// Pointer presses on colliders through the view camera: down, up of that
// press, over and exit, to the nearest collider under the pointer.
#include "PhysicsFixture.h"
#include "engine/physics/Camera.h"

using namespace engine;
using physics_test::Sim;

namespace {

const char* k_scene = R"(scene: T
objects:
  - {name: Eye, position: [0, 1, -5], components: [{camera: {fov: 60}}]}
  - {name: Front, position: [0, 1, 0], components: [{collider: {box: [1, 1, 1]}}, {behaviour: Probe}]}
  - {name: Back, position: [0, 1, 3], components: [{collider: {box: [6, 6, 1]}}, {behaviour: Probe}]}
  - {name: Ghost, position: [0, 1, -2], layer: 2, components: [{collider: {box: [1, 1, 1]}}, {behaviour: Probe}]}
)";

Vec2 screen_of(Sim& run, const char* name) {
  Vec3 s = run.world().view_camera()->world_to_screen_point(run.obj(name).position());
  return {s.x, s.y};
}

TEST(Pointer, PressAndReleaseReachTheNearestColliderUnderThePointer) {
  Sim run(k_scene);
  auto& front = run.probe("Front");
  auto& back = run.probe("Back");
  auto& in = run.engine->input();
  in.set_pointer_position(screen_of(run, "Front"));  // Back lies behind it, Ghost (layer 2) before it
  run.frames();
  EXPECT_EQ(front.count("over"), 1);
  in.press(Key::Mouse0);
  run.frames();
  in.release(Key::Mouse0);
  run.frames();
  EXPECT_EQ(front.count("down"), 1);
  EXPECT_EQ(front.count("up"), 1);
  EXPECT_EQ(front.count("over"), 3);
  EXPECT_TRUE(back.events.empty());
  EXPECT_TRUE(run.probe("Ghost").events.empty());
}

TEST(Pointer, ReleaseGoesToThePressedObjectAndExitWhenThePointerLeaves) {
  Sim run(k_scene);
  auto& front = run.probe("Front");
  auto& back = run.probe("Back");
  auto& in = run.engine->input();
  in.set_pointer_position(screen_of(run, "Front"));
  in.press(Key::Mouse0);
  run.frames();
  // Drag onto the back board (off the front box), then release there.
  Vec3 s = run.world().view_camera()->world_to_screen_point({2, 1, 3});
  in.set_pointer_position({s.x, s.y});
  run.frames();
  EXPECT_EQ(front.count("pointer_exit"), 1);
  EXPECT_EQ(back.count("over"), 1);
  in.release(Key::Mouse0);
  run.frames();
  EXPECT_EQ(front.count("up"), 1);
  EXPECT_EQ(back.count("up"), 0);
  EXPECT_EQ(back.count("down"), 0);
}

TEST(Pointer, NoCameraNoPresses) {
  Sim run(k_scene);
  run.obj("Eye").set_active(false);
  run.engine->input().press(Key::Mouse0);
  run.frames(2);
  EXPECT_TRUE(run.probe("Front").events.empty());
}

}  // namespace
