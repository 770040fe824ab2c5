#pragma once
// A run of the story game on its own content plus fixture scenes, stepped
// frame by frame: the engine's systems and the platform services, with
// stand-ins for the scenes a fixture loads that are not built yet.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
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

namespace test {

constexpr float kDt = 1.0f / 60.0f;

class WarehouseRun {
 public:
  // `fixtures`: scene texts added to the content; `stand_ins`: scene names
  // that get an empty scene when the content has none.
  explicit WarehouseRun(std::initializer_list<std::string> fixtures = {},
                        std::initializer_list<const char*> stand_ins = {})
      : content(reg) {
    engine::register_engine_components(reg);
    app::register_game_modules(reg);
    content.load_folder(NIGHTSHIFT_CONTENT_DIR);
    int i = 0;
    for (const std::string& text : fixtures)
      if (!content.add_scene_text(text, "fixture" + std::to_string(i++) + ".yaml"))
        ADD_FAILURE() << content.errors().back().what();
    for (const char* name : stand_ins)
      if (!content.scene(name))
        content.add_scene_text(std::string("scene: \"") + name + "\"\nobjects: []\n", std::string(name) + ".yaml");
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
  // The use gesture: a tap of the primary pointer, then one frame.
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
  template <class T>
  T& on(const std::string& path) {
    T* t = obj(path).get<T>();
    if (!t) throw std::runtime_error("no such behaviour on " + path);
    return *t;
  }
  bool logged(const std::string& text) const { return e->log().contains(text); }
  // Places the player and lets the physics phase answer (trigger volumes).
  void put_player(engine::Vec3 p, int frames = 2) {
    obj("FPSController").set_position(p);
    step(frames);
  }

  engine::Registry reg;
  engine::Content content;
  std::unique_ptr<engine::Engine> e;
  services::PlatformHub* hub = nullptr;
};

}  // namespace test
