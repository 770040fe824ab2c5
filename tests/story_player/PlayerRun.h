#pragma once
// A registry with the engine's components and the story game's classes, the
// fixture scenes of this folder, and a fresh engine run over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/runtime/EngineModules.h"
#include "story/register_story.h"
#include "tests/story_player/TestBehaviours.h"

namespace story_test {

constexpr float k_dt = 1.0f / 50.0f;

class PlayerRun {
 public:
  // The fixture scenes also use the test-only classes of TestBehaviours.h.
  PlayerRun() {
    engine::register_engine_components(registry);
    story::register_story(registry);
    register_test_behaviours(registry);
    content = std::make_unique<engine::Content>(registry);
    content->load_scenes(STORY_PLAYER_SCENES);
    for (auto& err : content->errors()) ADD_FAILURE() << err.what();
  }

  void add_scene(const std::string& yaml, const std::string& file) {
    ASSERT_TRUE(content->add_scene_text(yaml, file)) << content->errors()[0].what();
  }

  // A new application run with `scene` loaded.
  engine::Engine& start(const std::string& scene) {
    run.reset();
    run = std::make_unique<engine::Engine>(registry, content.get());
    engine::install_engine_systems(*run);
    run->load_scene_now(scene);
    return *run;
  }

  void frames(int n, float dt = k_dt) {
    for (int i = 0; i < n; ++i) run->step(dt);
  }
  void seconds(float s, float dt = k_dt) { frames(static_cast<int>(s / dt + 0.5f), dt); }

  engine::SceneObject& object(const std::string& path) {
    engine::SceneObject* o = run->find_including_inactive(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& get(const std::string& path) {
    T* t = object(path).get<T>();
    if (!t) throw std::runtime_error(path + " lacks the component asked for");
    return *t;
  }

  engine::Registry registry;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::Engine> run;
};

}  // namespace story_test
