// The fixture scene with one of each component: it loads from the content
// folder, every part is in place, its controls work, and steady frames
// allocate nothing.
#include <atomic>
#include <cstdlib>
#include <new>

#include "PresentationFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/AimConstraint.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMesh.h"
#include "tests/ReplaceGlobalNew.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {
// Atomic because allocations may come from more than one thread. Its initial value is set at
// compile time, so it is ready even for allocations made while other globals are being
// constructed.
std::atomic<long> g_allocations{0};
// Runs as part of allocating, so it must not allocate itself or it would call itself without end.
void count_allocation(std::size_t) { ++g_allocations; }
}  // namespace

// Counts every heap allocation of the test binary.
NS_REPLACE_GLOBAL_NEW(count_allocation)

using namespace engine;
using test::Stage;

namespace {

// Must return void, since a failing ASSERT returns from the function it stands in. The calling
// test is not ended by it and goes on to its next line.
void load_fixture(Stage& r) {
  ASSERT_TRUE(r.content->load_scene_file(PRESENTATION_DIR "/scenes/fixture_components.yaml"))
      << r.content->errors()[0].what();
  r.engine->load_scene_now("FixtureComponents");
  // Loading can succeed and still log problems, such as a binding whose operation is unknown, so a
  // clean start also needs an error count of zero.
  ASSERT_EQ(r.engine->log().error_count(), 0u) << r.engine->log().lines().back();
}

TEST(FixtureScene, LoadsWithOneOfEachComponent) {
  Stage r;
  load_fixture(r);
  EXPECT_EQ(r.get<Renderer>("Ground").kind, ShapeKind::Plane);
  EXPECT_NE(r.obj("Crate").get<TextMesh>(), nullptr);
  EXPECT_NE(r.obj("Cashier").get<AimConstraint>(), nullptr);
  EXPECT_TRUE(r.get<AudioSource>("Music").playing());
  EXPECT_FLOAT_EQ(r.get<AudioSource>("Bubbles").clip_length(), 0.4f) << "from content/config/clips.yaml";
  EXPECT_EQ(r.get<Text>("Canvas/Title").line_count(), 2u);
  EXPECT_EQ(r.get<Slider>("Canvas/Backdrop/Volume").value(), 60);
  EXPECT_EQ(r.get<Dropdown>("Canvas/Backdrop/Quality").caption(), "High");
  auto* rs = r.engine->system<RenderSystem>();
  EXPECT_EQ(rs->lights.size(), 1u) << "the flash light starts off";
  EXPECT_EQ(rs->texts.size(), 1u);
}

TEST(FixtureScene, BurstButtonDrivesAnimatorParticlesAndObjects) {
  Stage r;
  load_fixture(r);
  // Calls the button directly, without pointer input. If the click were refused, the checks below
  // would mean nothing, hence ASSERT.
  ASSERT_TRUE(r.get<Button>("Canvas/Backdrop/Descend").click());
  r.frames(1);
  EXPECT_TRUE(r.obj("CameraRig/Eye/FlashLight").active_self());
  EXPECT_TRUE(r.get<ParticleEffect>("Bubbles").playing());
  EXPECT_FALSE(r.obj("Crate").active_self());
  // With the frame before, 21 frames of 1/60 s make 0.35 s, well past the 0.2 s at which the light
  // goes off.
  r.frames(20);
  EXPECT_FALSE(r.obj("CameraRig/Eye/FlashLight").active_self()) << "the blink clip switched it off at 0.2 s";
  r.get<Animator>("CameraRig").set_bool("GoDown", true);
  // 120 frames of 1/60 s give the clip about 2 s; the steps are not exact in binary, so the height
  // is compared with a tolerance.
  r.frames(120);
  EXPECT_NEAR(r.obj("CameraRig/Eye").local_position().y, 1.6f, 1e-4);
}

TEST(FixtureScene, SteadyFramesAllocateNothing) {
  Stage r;
  load_fixture(r);
  r.get<Animator>("CameraRig").set_bool("GoDown", true);
  // Looping is set before play so that the effect cannot run out while frames are being counted.
  r.get<ParticleEffect>("Bubbles").looping = true;
  r.get<ParticleEffect>("Bubbles").play();
  // The middle of a 1920 x 1080 screen. It is set once, before the warm-up, so the pointer rests
  // during the measured frames.
  r.engine->input().set_pointer_position({960, 540});
  r.frames(30);  // lists and buffers reach their size
  // Loading and warming up have already raised the counter, so only the difference across the 60
  // frames counts.
  long before = g_allocations.load();
  r.frames(60);
  EXPECT_EQ(g_allocations.load() - before, 0) << "heap allocations in 60 steady frames";
}

}  // namespace
