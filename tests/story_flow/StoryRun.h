#pragma once
// A run of the story game for behaviour tests: the game's own content with
// the engine's systems and the platform services (temporary data folder),
// an optional fixture scene, and shortcuts for stepping, the use gesture and
// finding objects. Scenes that the content loads but does not hold yet get
// empty stand-ins.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameModules.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/runtime/EngineModules.h"
#include "services/platform/PlatformHub.h"

namespace story_test {

constexpr float kDt = 1.0f / 60.0f;

// Scenes that the flow loads but that belong to other levels: empty stand-ins.
inline constexpr const char* kStandIns[] = {"EndAnimationWarehouse", "Warehouse", "Warehouse2", "gamestart", "level3",
                                             "Warehouse3", "Warehouse4", "AnimationChaseScene", "AnimationChaseScene 1",
                                             "EndAnimationWarehouse 1", "EndUiAnimations"};

class StoryRun {
 public:
  explicit StoryRun(const std::string& extra_scene = "") : content(reg) {
    engine::register_engine_components(reg);
    app::register_game_modules(reg);
    content.load_folder(NIGHTSHIFT_CONTENT_DIR);
    for (const char* name : kStandIns)
      if (!content.scene(name)) content.add_scene_text(std::string("scene: \"") + name + "\"\nobjects: []\n", std::string(name) + ".yaml");
    if (!extra_scene.empty() && !content.add_scene_text(extra_scene, "fixture.yaml")) ADD_FAILURE() << content.errors().back().what();
    e = std::make_unique<engine::Engine>(reg, &content);
    engine::install_engine_systems(*e);
    services::PlatformHubOptions o;
    o.temporary_data_folder = true;
    hub = &e->add_system(std::make_unique<services::PlatformHub>(*e, o));
  }

  void start(const std::string& scene) {
    e->load_scene_now(scene);
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e->step(kDt);
  }
  void run_for(double seconds) { step(static_cast<int>(std::lround(seconds / kDt))); }
  // A tap of the primary pointer (press and release in one frame): the use gesture.
  void use() {
    e->input().tap(engine::Key::Mouse0);
    step();
  }
  engine::SceneObject& obj(const std::string& path) {
    engine::SceneObject* o = e->find_including_inactive(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool active(const std::string& path) { return obj(path).active_in_hierarchy(); }
  template <class T>
  T& the() {
    T* t = e->find_component<T>(true);
    if (!t) throw std::runtime_error("no such behaviour in the scene");
    return *t;
  }
  bool logged(const std::string& text) const { return e->log().contains(text); }
  // Puts the player's capsule in the trigger volume of `path` (or at a point).
  void put_player(engine::Vec3 p) {
    obj("FPSController").set_position(p);
    step();
  }

  engine::Registry reg;
  engine::Content content;
  std::unique_ptr<engine::Engine> e;
  services::PlatformHub* hub = nullptr;
};

}  // namespace story_test
