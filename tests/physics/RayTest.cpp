// Ray casts: masks, lengths, trigger volumes, layer 2, shapes, camera rays.
#include <cmath>
#include <optional>

#include "PhysicsFixture.h"
#include "engine/physics/Camera.h"

using namespace engine;
using physics_test::Sim;

namespace {

// Along +z from the origin a ray meets front faces in this order: Hidden at 1.5, Trigger at 2.5,
// Wall at 4.5 and Ball at 7.5, so each choice of mask or trigger handling picks out a different
// object. Post is turned 90 degrees about z and so lies along x from 1 to 5, clear of that line.
// Moving any of these changes the distances expected below.
const char* k_scene = R"(scene: T
objects:
  - {name: Trigger, position: [0, 0, 3], components: [{collider: {box: [1, 1, 1], trigger: true}}]}
  - {name: Hidden, position: [0, 0, 2], layer: 2, components: [{collider: {box: [1, 1, 1]}}]}
  - {name: Wall, position: [0, 0, 5], components: [{collider: {box: [4, 4, 1]}}]}
  - {name: Ball, position: [0, 0, 8], layer: 5, components: [{collider: {sphere: 0.5}}]}
  - {name: Post, position: [3, 0, 0], rotation: [0, 0, 90], components: [{collider: {capsule: [0.5, 4]}}]}
  - {name: Cam, position: [0, 0, -1], components: [{camera: {fov: 60}}]}
)";

// One row of the table: the arguments of a cast and the object and distance it must give.
struct RayCase {
  const char* what;
  Vec3 origin, dir;
  float length;
  // Empty means that the row names no mask and the world's own ray_layers apply. That differs from
  // 0u, a mask which no layer passes.
  std::optional<std::uint32_t> mask;
  TriggerHits triggers;
  const char* expect;  // "" for no hit
  float distance;
};

TEST(Ray, FirstHitByMaskLengthAndTriggers) {
  Sim run(k_scene);
  // Distances run from the origin of the ray to the near surface. Wall's front face is at 5 - 0.5
  // = 4.5, while a ray starting at z 5 is inside Wall and goes on to Ball at 7.5, 2.5 away.
  const RayCase cases[] = {
      {"default: triggers are hit, layer 2 is not", {0, 0, 0}, {0, 0, 1}, k_ray_unlimited, {}, TriggerHits::Default, "Trigger", 2.5f},
      {"too short to reach the volume", {0, 0, 0}, {0, 0, 1}, 2.4f, {}, TriggerHits::Default, "", 0},
      {"just long enough", {0, 0, 0}, {0, 0, 1}, 2.6f, {}, TriggerHits::Default, "Trigger", 2.5f},
      {"through the trigger", {0, 0, 0}, {0, 0, 1}, k_ray_unlimited, {}, TriggerHits::Ignore, "Wall", 4.5f},
      {"a mask naming layer 2", {0, 0, 0}, {0, 0, 1}, k_ray_unlimited, 0xFFFFFFFFu, TriggerHits::Default, "Hidden", 1.5f},
      {"only layer 5", {0, 0, 0}, {0, 0, 1}, k_ray_unlimited, 1u << 5, TriggerHits::Default, "Ball", 7.5f},
      {"empty mask", {0, 0, 0}, {0, 0, 1}, k_ray_unlimited, 0u, TriggerHits::Default, "", 0},
      {"starting inside the wall sees past it", {0, 0, 5}, {0, 0, 1}, k_ray_unlimited, {}, TriggerHits::Default, "Ball", 2.5f},
      {"capsule lying along x, end cap", {0, 0, 0}, {1, 0, 0}, k_ray_unlimited, {}, TriggerHits::Default, "Post", 1.0f},
      {"capsule lying along x, side", {3, 5, 0}, {0, -1, 0}, k_ray_unlimited, {}, TriggerHits::Default, "Post", 4.5f},
      {"unnormalised direction", {0, 0, 0}, {0, 0, 7}, k_ray_unlimited, {}, TriggerHits::Ignore, "Wall", 4.5f},
      {"pointing away", {0, 0, 0}, {0, 0, -1}, k_ray_unlimited, {}, TriggerHits::Default, "", 0},
  };
  for (const auto& c : cases) {
    RayHit hit;
    // The trigger argument comes after the mask, so a row with no mask that still asks for Ignore
    // has to pass the world's ray_layers by hand. Rows with neither use the short call, which puts
    // the default arguments themselves under test.
    bool got = c.mask ? run.world().raycast(c.origin, c.dir, &hit, c.length, LayerMask{*c.mask}, c.triggers)
                      : (c.triggers == TriggerHits::Default
                             ? run.world().raycast(c.origin, c.dir, &hit, c.length)
                             : run.world().raycast(c.origin, c.dir, &hit, c.length, run.world().settings().ray_layers,
                                                   c.triggers));
    if (!*c.expect) {
      EXPECT_FALSE(got) << c.what << " hit " << (hit.object ? hit.object->name() : "");
      continue;
    }
    // Stops the test on a miss, since the lines after it read through hit.object.
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(hit.object->name(), c.expect) << c.what;
    EXPECT_EQ(hit.collider, hit.object->get<Collider>()) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
    // Distance is in world units whatever the length of the direction: for {0, 0, 7} the expected
    // point is z 4.5, not 7 x 4.5 = 31.5.
    Vec3 p = c.origin + c.dir.normalized() * c.distance;
    EXPECT_NEAR(distance(hit.point, p), 0, 1e-3f) << c.what;
  }
}

TEST(Ray, NormalAndProjectSettingForTriggers) {
  Sim run(k_scene);
  RayHit hit;
  // Layer 0 without triggers leaves Wall as the first hit, and the normal of its front face points
  // back at the ray.
  ASSERT_TRUE(run.world().raycast({0, 0, 0}, {0, 0, 1}, &hit, k_ray_unlimited, LayerMask::of(0), TriggerHits::Ignore));
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  // The short call follows this setting, so the same ray now passes Trigger and reaches Wall.
  run.world().settings().rays_hit_triggers = false;
  ASSERT_TRUE(run.world().raycast({0, 0, 0}, {0, 0, 1}, &hit));
  EXPECT_EQ(hit.object->name(), "Wall");
  // Widening the default mask to all layers brings in layer 2, and Hidden at 1.5 is nearer than
  // Wall. Trigger stays ignored from the setting above.
  run.world().settings().ray_layers = LayerMask::all();
  ASSERT_TRUE(run.world().raycast({0, 0, 0}, {0, 0, 1}, &hit));
  EXPECT_EQ(hit.object->name(), "Hidden");
}

// Each cast uses a mask that leaves one object on the line, so a distance can only come from the
// collider under test.
TEST(Ray, FollowsMovedAndScaledColliders) {
  Sim run(k_scene);
  run.obj("Wall").set_position({0, 0, 10});
  run.obj("Ball").set_local_scale({4, 4, 4});  // radius 2
  run.frames();
  RayHit hit;
  ASSERT_TRUE(run.world().raycast({0, 0, 0}, {0, 0, 1}, &hit, k_ray_unlimited, LayerMask::of(5)));
  // Ball's centre is at 8 and its radius is 0.5 x 4 = 2, so its surface starts at 6.
  EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
  ASSERT_TRUE(run.world().raycast({0, 0, 0}, {0, 0, 1}, &hit, k_ray_unlimited, LayerMask::of(0), TriggerHits::Ignore));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // No frame runs before the next cast: a deactivated object must be gone from ray casts at once.
  run.obj("Wall").set_active(false);
  EXPECT_FALSE(run.world().raycast({0, 0, 0}, {0, 0, 1}, &hit, k_ray_unlimited, LayerMask::of(0), TriggerHits::Ignore));
}

TEST(Ray, CameraViewportAndScreenRays) {
  Sim run(k_scene);
  Camera* cam = run.world().view_camera();
  ASSERT_NE(cam, nullptr);
  Ray centre = cam->viewport_point_to_ray({0.5f, 0.5f, 0});
  EXPECT_NEAR(centre.direction.z, 1, 1e-5f);
  // The middle pixel of a 1920 x 1080 view must give the same ray as viewport 0.5, 0.5.
  Ray screen = cam->screen_point_to_ray({960, 540});
  EXPECT_NEAR(distance(screen.direction, centre.direction), 0, 1e-5f);
  // Top edge of the view: 30 degrees up with a 60 degree field of view.
  Ray top = cam->viewport_point_to_ray({0.5f, 1, 0});
  // The arcsine of y gives the elevation because the direction has unit length: sin 30 degrees =
  // 0.5.
  EXPECT_NEAR(std::asin(top.direction.y) * k_rad_to_deg, 30, 1e-3f);
  // Screen origin is the bottom left.
  EXPECT_LT(cam->screen_point_to_ray({0, 0}).direction.y, 0);
  EXPECT_LT(cam->screen_point_to_ray({0, 0}).direction.x, 0);
  // world_to_screen_point inverts screen_point_to_ray.
  Vec3 s = cam->world_to_screen_point({1, 0.5f, 4});
  Ray back = cam->screen_point_to_ray({s.x, s.y});
  // The camera stands at z -1, so the expected direction is that of (1, 0.5, 5).
  EXPECT_NEAR(distance(back.direction, (Vec3{1, 0.5f, 4} - Vec3{0, 0, -1}).normalized()), 0, 1e-4f);
  RayHit hit;
  ASSERT_TRUE(run.world().raycast_viewport(*cam, {0.5f, 0.5f, 0}, &hit));
  EXPECT_EQ(hit.object->name(), "Trigger");
}

// The choice is checked straight after each change with no frame between, so it must not lag
// behind. At least one usable camera remains at every step, which the dereference of view_camera()
// needs.
TEST(Camera, ViewIsTheEnabledCameraOfGreatestDepthOnAnActiveObject) {
  Sim run(R"(scene: T
objects:
  - {name: Low, components: [{camera: {depth: 0}}]}
  - {name: High, components: [{camera: {depth: 5}}]}
  - {name: Off, components: [{camera: {depth: 9, enabled: false}}]}
  - {name: Asleep, active: false, components: [{camera: {depth: 10}}]}
)");
  // Off (9) is disabled and Asleep (10) is on an inactive object, so High wins with 5 although
  // both have greater depths.
  EXPECT_EQ(&run.world().view_camera()->object(), &run.obj("High"));
  run.obj("Off").get<Camera>()->set_enabled(true);
  EXPECT_EQ(&run.world().view_camera()->object(), &run.obj("Off"));
  run.obj("Asleep").set_active(true);
  EXPECT_EQ(&run.world().view_camera()->object(), &run.obj("Asleep"));
  run.obj("Asleep").set_active(false);
  run.obj("Off").get<Camera>()->set_enabled(false);
  run.obj("High").set_active(false);
  EXPECT_EQ(&run.world().view_camera()->object(), &run.obj("Low"));
}

}  // namespace
