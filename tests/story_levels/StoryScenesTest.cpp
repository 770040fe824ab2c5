// The story game's scenes as places a player meets: every behaviour of the
// game stands in a scene, every level with the player's rig applies the
// stored settings, the walking figures step to their clips, the chase hall
// has floor behind its kitchen door, and every locked way is closed around
// its door.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHit.h"
#include "engine/runtime/EngineModules.h"
#include "services/settings/SettingsManager.h"
#include "story/levels/Fps.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/StepFootClawdorWalking.h"
#include "story/levels/TriggerForStartChase.h"
#include "story/levels/enemy.h"
#include "story/player/FirstPersonController.h"
#include "story/register_story.h"
#include "tests/story_flow/StoryRun.h"

namespace {

using story_test::StoryRun;

// The levels of the story game (the scenes a player walks in).
std::vector<std::string> story_levels() {
  return {"SampleScene", "level3", "Warehouse", "Warehouse2", "Warehouse3", "Warehouse4"};
}

void collect_classes(const engine::ObjectDesc& o, std::set<std::string>& out) {
  for (const engine::ComponentDesc& c : o.components)
    if (c.cls) out.insert(c.cls->name);
  for (const engine::ObjectDesc& child : o.children) collect_classes(child, out);
}

// The classes each scene of the content places, by scene name.
std::map<std::string, std::set<std::string>> classes_by_scene(StoryRun& run) {
  run.content.parse_all();
  std::map<std::string, std::set<std::string>> out;
  for (const std::string& name : run.content.scene_names())
    if (const engine::SceneDesc* s = run.content.scene(name))
      for (const engine::ObjectDesc& o : s->objects) collect_classes(o, out[name]);
  return out;
}

std::string read_doc(const char* name) {
  std::ifstream in(std::filesystem::path(NIGHTSHIFT_SOURCE_DIR) / "docs" / name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The names in backticks in `text` from `from` up to the next `to`.
std::set<std::string> quoted_names(const std::string& text, const std::string& from, const std::string& to) {
  std::set<std::string> out;
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return out;
  const std::size_t b = text.find(to, a + from.size());
  const std::string part = text.substr(a, b == std::string::npos ? std::string::npos : b - a);
  const std::regex name("`([A-Za-z0-9_]+)`");
  for (auto it = std::sregex_iterator(part.begin(), part.end(), name); it != std::sregex_iterator(); ++it)
    out.insert((*it)[1]);
  return out;
}

std::set<std::string> scenes_placing(const std::map<std::string, std::set<std::string>>& by_scene,
                                     const std::string& cls) {
  std::set<std::string> out;
  for (const auto& [scene, classes] : by_scene)
    if (classes.count(cls)) out.insert(scene);
  return out;
}

}  // namespace

TEST(StoryScenes, EveryBehaviourOfTheStoryGameStandsInAScene) {
  engine::Registry engine_only;
  engine::register_engine_components(engine_only);
  std::set<std::string> before;
  for (const auto& c : engine_only.classes()) before.insert(c->name);
  story::register_story(engine_only);

  StoryRun run;
  std::set<std::string> placed;
  for (const auto& [scene, classes] : classes_by_scene(run)) placed.insert(classes.begin(), classes.end());

  for (const auto& c : engine_only.classes()) {
    if (before.count(c->name) || !c->is_behaviour) continue;
    if (!c->create) continue;  // abstract: only derived classes stand in scenes
    EXPECT_TRUE(placed.count(c->name)) << c->name << " stands in no scene";
  }
}

TEST(StoryScenes, EveryLevelWithThePlayerRigAppliesTheStoredSettings) {
  for (const std::string& level : story_levels()) {
    StoryRun run;
    run.start(level);
    ASSERT_NE(run.e->find_component<FirstPersonController>(true), nullptr) << level;
    SettingsManager* settings = run.e->find_component<SettingsManager>(true);
    ASSERT_NE(settings, nullptr) << level << " has no settings copy";
    EXPECT_TRUE(settings->PPV && settings->PPL) << level << ": its post-processing volume and layer";
    Fps* fps = run.e->find_component<Fps>(true);
    ASSERT_NE(fps, nullptr) << level << ": the frame-rate label";
    EXPECT_EQ(fps->object().tag(), "FPS") << level;
    EXPECT_EQ(settings->fpsDisplay.get(), &fps->object()) << level << ": the switch reaches the label";
  }
}

// Each walking figure whose behaviour has a step sound gets it from its own
// walk clip: the chaser's FootStep, the owner's _FootStepSound.
TEST(StoryScenes, WalkingFiguresStepToTheirClips) {
  auto steps_of = [](const engine::Animator& a, const std::string& when, const std::string& op) {
    int n = 0;
    for (const engine::AnimationClip& c : a.clips)
      if (when.empty() || c.when == when)
        for (const engine::AnimEvent& ev : c.events) n += ev.op == op;
    return n;
  };
  int chasers = 0, owners = 0;
  for (const std::string& level : story_levels()) {
    StoryRun run;
    run.start(level);
    for (enemy* e : run.e->find_components<enemy>(true)) {
      ++chasers;
      ASSERT_TRUE(e->FizAnim) << level;
      EXPECT_EQ(&e->FizAnim->object(), &e->object()) << level << ": the walk's events reach the chaser";
      EXPECT_GE(steps_of(*e->FizAnim, "Walk", "FootStep"), 2) << level << ": a step for each foot";
    }
    for (StepFootClawdorWalking* s : run.e->find_components<StepFootClawdorWalking>(true)) {
      ++owners;
      auto* anim = s->object().get<engine::Animator>();
      ASSERT_NE(anim, nullptr) << level;
      EXPECT_GE(steps_of(*anim, "", "_FootStepSound"), 2) << level;
    }
  }
  EXPECT_GE(chasers, 1);
  EXPECT_GE(owners, 1);

  // And they are heard: the released chaser's steps sound while he runs.
  StoryRun run;
  run.start("Warehouse4");
  run.put_player({0, 0.9f, -12.8f});  // over the start line
  run.step();
  auto& chaser = run.the<enemy>();
  ASSERT_TRUE(chaser.FollowPlayer);
  int steps = 0;
  bool was = false;
  for (int i = 0; i < 120; ++i) {
    run.step();
    const bool now = chaser.FootstepSound && chaser.FootstepSound->playing();
    steps += now && !was;
    was = now;
  }
  EXPECT_GE(steps, 4) << "two seconds of running";
}

// Walking back out through the kitchen door the player came in by meets the
// kitchen's passage, not the void.
TEST(StoryScenes, TheChaseHallHasFloorBehindItsKitchenDoor) {
  StoryRun run;
  run.start("Warehouse4");
  engine::SceneObject& player = run.obj("FPSController");
  for (int i = 0; i < 300; ++i) {
    run.e->input().set_axis("Vertical", -1);
    run.step();
  }
  run.e->input().set_axis("Vertical", 0);
  EXPECT_GT(player.position().y, 0.5f);
  EXPECT_LT(player.position().z, -20.5f) << "into the passage";
  EXPECT_GT(player.position().z, -24.2f) << "and no further than its far doors";
}

// Every locked way of every story level: rays across the walls around the
// locked door (at the heights a standing or jumping player fills) all meet
// something solid, so the door is the only way through.
TEST(StoryScenes, EveryLockedWayIsClosedAroundItsDoor) {
  struct Segment {
    float x1, z1, x2, z2;
  };
  struct Case {
    const char* scene;
    const char* way;
    std::vector<Segment> walls;
    std::function<void(StoryRun&)> setup;  // locks the way as the game does
  };
  auto locked = [](const char* door) {
    return [door](StoryRun& r) {
      auto* d = r.obj(door).get<SmartDoor>();
      ASSERT_NE(d, nullptr) << door;
      d->DoorIsLocked = true;
    };
  };
  const Case cases[] = {
      {"SampleScene", "the front door (the exit block)", {{-8, -6.1f, 8, -6.1f}}, nullptr},
      {"level3", "the front door", {{-8, -6.1f, 8, -6.1f}}, nullptr},
      {"level3", "the kitchen door", {{8.1f, -6, 8.1f, 6}, {8, 6.1f, 14.3f, 6.1f}, {8, -2.1f, 14.3f, -2.1f}, {14.3f, -2.1f, 14.3f, 6.1f}},
       locked("KitchenDoor")},
      {"Warehouse", "the freezer door",
       {{-12.1f, 16.1f, -2.1f, 16.1f}, {-2.1f, 16.1f, -2.1f, 26.1f}, {-12.1f, 26.1f, -2.1f, 26.1f}, {-12.1f, 16.1f, -12.1f, 26.1f}},
       locked("FreezerDoor")},
      {"Warehouse2", "the computer room",
       {{14, -2, 20, -2}, {14, -2, 14, 3}, {20, -2, 20, 3}, {14, 3, 20, 3}}, locked("ComputerRoomDoor")},
      {"Warehouse2", "the all-done door and the vault corridor",
       {{12, -6, 12, -2}, {12, -6, 22, -6}, {12, -2, 22, -2}, {22, -6, 22, -2}}, locked("ComputerRoomDoor")},
      {"Warehouse3", "the computer room, shut in by the video",
       {{3.9f, 8.1f, 8.1f, 8.1f}, {3.9f, 8.1f, 3.9f, 14.1f}, {8.1f, 8.1f, 8.1f, 14.1f}, {3.9f, 14.1f, 8.1f, 14.1f}},
       locked("ComputerRoomDoor")},
      {"Warehouse3", "the chained fire exit and the gate", {{-6.1f, 4.1f, -6.1f, 8.1f}, {12, 16.05f, 16, 16.05f}}, nullptr},
      {"Warehouse4", "the shutter behind the chaser",
       {{-6, -20.1f, 6, -20.1f}},
       [](StoryRun& r) { r.obj("NewDoors").set_active(true); }},
  };
  const float heights[] = {0.3f, 1.0f, 1.7f, 2.4f};
  for (const Case& c : cases) {
    StoryRun run;
    run.start(c.scene);
    run.obj("FPSController").set_position({0, -40, 0});  // out of the rays' way
    if (c.setup) c.setup(run);
    run.step();
    auto* physics = run.e->system<engine::PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    for (const Segment& w : c.walls) {
      const float dx = w.x2 - w.x1, dz = w.z2 - w.z1;
      const float len = std::sqrt(dx * dx + dz * dz);
      const engine::Vec3 along{dx / len, 0, dz / len}, across{-dz / len, 0, dx / len};
      auto solid_at = [&](float t, float y) {
        const engine::Vec3 on{w.x1 + along.x * t, y, w.z1 + along.z * t};
        engine::RayHit hit;
        return physics->raycast(on - across * 1.5f, across, &hit, 3.0f, engine::LayerMask::all(),
                                engine::TriggerHits::Ignore);
      };
      // A gap is two rays 0.1 m apart that both pass (a ray on the very seam
      // of two walls that meet slips between them; a player never does).
      for (float t = 0.1f; t <= len - 0.2f; t += 0.2f)
        for (float y : heights)
          EXPECT_TRUE(solid_at(t, y) || solid_at(t + 0.1f, y))
              << c.scene << ", " << c.way << ": a gap at x " << w.x1 + along.x * t << ", z " << w.z1 + along.z * t
              << ", height " << y;
    }
  }
}

// What the docs say stands where is what the scenes hold: the behaviours'
// places in docs/story.md, the levels with timed ads in docs/ads.md, the
// levels with the settings copy in docs/settings.md.
TEST(StoryScenes, TheDocsSayWhereThingsStand) {
  StoryRun run;
  const auto by_scene = classes_by_scene(run);

  const std::string story = read_doc("story.md");
  const std::size_t table = story.find("## Where each behaviour stands");
  EXPECT_NE(table, std::string::npos) << "docs/story.md says where each behaviour stands";
  const std::regex row(R"(\n\| `([A-Za-z0-9_]+)` \| `([A-Za-z0-9_ ]+)` \|)");
  const std::string rest = table == std::string::npos ? "" : story.substr(table, story.find("\n## ", table + 3) - table);
  int rows = 0;
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), row); it != std::sregex_iterator(); ++it, ++rows) {
    const std::string cls = (*it)[1], scene = (*it)[2];
    EXPECT_TRUE(by_scene.count(scene) && by_scene.at(scene).count(cls)) << "docs/story.md: " << cls << " in " << scene;
  }
  EXPECT_GE(rows, 8);

  EXPECT_EQ(quoted_names(read_doc("ads.md"), "Placed today", "A level"), scenes_placing(by_scene, "AdManager"))
      << "docs/ads.md: the levels with timed ads";
  EXPECT_EQ(quoted_names(read_doc("settings.md"), "Placed in every level", "("),
            scenes_placing(by_scene, "FirstPersonController"))
      << "docs/settings.md: the levels with the settings copy";
}
