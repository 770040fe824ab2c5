/*
 * Checks that rendering components take their settings from scene text and keep them in range
 * afterwards. Components that are switched on appear in the RenderSystem's lists, so the tests
 * read those lists in place of pixels. Particle effects run on stepped frames, while aim weight
 * and quality level are clamped in their setters and need no frame. Faulty setting names are
 * caught when the text is read, before any scene is loaded.
 */
#include "PresentationFixture.h"
#include "engine/render/AimConstraint.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

using namespace engine;
using test::Stage;

namespace {

// Several parts start switched off (the outline, the Marker renderer, the particles), so the tests
// can tell an off state from an on state.
const char* k_scene = R"(scene: R
objects:
  - name: Crate
    shape: {box: [1, 2, 1], color: "#ff0000"}
    components: [{outline: {enabled: false}}]
  - name: Marker
    components: [{renderer: {sphere: 0.25, enabled: false}}]
  - name: Lamp
    components: [{light: {color: [1, 0.5, 0.5], intensity: 2, kind: spot}}]
  - name: Bubbles
    components: [{particles: {looping: false, duration: 1.5, emission_rate: 50, play_on_load: false}}]
  - name: Cashier
    components: [{aim_constraint: {weight: 0}}]
  - name: Post
    components: [{post_volume: {motion_blur: true}}, {post_layer: {anti_aliasing: temporal}}]
)";

TEST(Render, ShapesLightsOutlinesAndPostSwitchesLoadFromTheScene) {
  Stage r;
  r.load(k_scene);
  auto& crate = r.get<Renderer>("Crate");
  EXPECT_EQ(crate.kind, ShapeKind::Box);
  EXPECT_EQ(crate.size, Vec3(1, 2, 1));
  // The text gives no alpha, and the colour comes out fully opaque.
  EXPECT_EQ(crate.color, Color(1, 0, 0, 1));
  EXPECT_FALSE(r.get<Renderer>("Marker").enabled());
  auto* rs = r.engine->system<RenderSystem>();
  // Crate's shape is the one counted; Marker has a renderer too, but a disabled one.
  EXPECT_EQ(rs->renderers.size(), 1u) << "hidden renderers are not drawn";
  EXPECT_EQ(r.get<Light>("Lamp").kind, LightKind::Spot);
  EXPECT_FLOAT_EQ(r.get<Light>("Lamp").intensity, 2);
  auto& outline = r.get<Outline>("Crate");
  EXPECT_FALSE(outline.on());
  outline.set_enabled(true);
  EXPECT_TRUE(outline.on());
  // The list has grown without a frame being run, so set_enabled enters the outline at once.
  EXPECT_EQ(rs->outlines.size(), 1u);
  EXPECT_TRUE(r.get<PostProcessVolume>("Post").motion_blur);
  EXPECT_FALSE(r.get<PostProcessVolume>("Post").ambient_occlusion);
  EXPECT_EQ(r.get<PostProcessLayer>("Post").anti_aliasing, AntiAliasing::Temporal);
}

TEST(Render, NamedSettingsAreCheckedWhenTheFileIsRead) {
  Stage r;
  EXPECT_NE(r.errors_of("scene: B\nobjects:\n  - name: L\n    components: [{light: {kind: laser}}]\n").find("bad.yaml:4"), std::string::npos);
  EXPECT_NE(r.errors_of("scene: B\nobjects:\n  - name: L\n    components: [{post_layer: {anti_aliasing: fxaa}}]\n").find("expected none or temporal"),
            std::string::npos);
  EXPECT_NE(r.errors_of("scene: B\nobjects:\n  - name: L\n    shape: {cube: 1}\n").find("unknown field \"cube\""), std::string::npos);
}

TEST(Render, OneShotParticlesPlayForTheirDurationThenStop) {
  Stage r;
  r.load(k_scene);
  auto& p = r.get<ParticleEffect>("Bubbles");
  EXPECT_FALSE(p.playing());
  // The larger value comes first on purpose: the pair is put in order, so the minimum reads 0.3.
  p.set_start_size(1.5f, 0.3f);
  EXPECT_FLOAT_EQ(p.start_size_min, 0.3f);
  p.play();
  // 95 / 64 is about 1.484 s, one frame short of the 1.5 s duration.
  r.frames(95, 1.f / 64);
  EXPECT_TRUE(p.playing());
  r.frames(1, 1.f / 64);  // 1.5 s
  EXPECT_FALSE(p.playing());
  // 50 * 1.5 = 75 exactly. The count stays readable after the effect has stopped.
  EXPECT_EQ(p.emitted(), 75u) << "50 a second for 1.5 s";
  p.looping = true;
  p.play();
  // 3.125 s is more than two durations, so only looping keeps the effect playing.
  r.frames(200, 1.f / 64);
  EXPECT_TRUE(p.playing());
  p.stop();
  EXPECT_FALSE(p.playing());
}

TEST(Render, AimWeightAndQualityLevelStayInRange) {
  Stage r;
  r.load(k_scene);
  auto& aim = r.get<AimConstraint>("Cashier");
  EXPECT_EQ(aim.weight(), 0);
  aim.set_weight(1.1f);
  EXPECT_EQ(aim.weight(), 1);
  aim.set_weight(-0.2f);
  EXPECT_EQ(aim.weight(), 0);
  auto* q = r.engine->system<QualitySettings>();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->levels().size(), 6u);
  q->set_level(2);
  EXPECT_EQ(q->level_name(), "Medium");
  // Levels count from 0, so with six of them 40 is held at 5.
  q->set_level(40);
  EXPECT_EQ(q->level(), 5);
  // Shortening the list pulls the current level down with it: 5 no longer exists and becomes 1,
  // the last of two.
  q->set_levels({"Low", "High"});
  EXPECT_EQ(q->level(), 1);
  // A new run starts at the default level again.
  Stage fresh;
  // r still lives with its changed level, which shows that the level belongs to one engine and is
  // not shared.
  EXPECT_EQ(fresh.engine->system<QualitySettings>()->level(), fresh.engine->system<QualitySettings>()->default_level());
}

}  // namespace
