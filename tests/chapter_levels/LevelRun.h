#pragma once
// A run of one of the chapter game's play levels as the content folder
// holds it ("game", "game2"), with the engine's systems, the platform
// services on a temporary data folder, and shortcuts for stepping, finding
// objects and walking the player with the joystick axes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameModules.h"
#include "chapter/register_chapter.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/EngineModules.h"
#include "services/platform/PlatformHub.h"

namespace chapter_levels {

constexpr float kDt = 1.0f / 60.0f;

// The registry and the parsed content folder, made once for a test program:
// every run reads the same scenes.
struct Project {
  engine::Registry reg;
  engine::Content content{reg};
  Project() {
    engine::register_engine_components(reg);
    app::register_game_modules(reg);
    content.load_folder(NIGHTSHIFT_CONTENT_DIR);
  }
  static Project& get() {
    static Project p;
    return p;
  }
};

class LevelRun {
 public:
  // A new application run standing in `scene`, in game mode `mode`, after
  // its first frame.
  LevelRun(const std::string& scene, int mode) : project(Project::get()) {
    e = std::make_unique<engine::Engine>(project.reg, &project.content);
    engine::install_engine_systems(*e);
    services::PlatformHubOptions o;
    o.temporary_data_folder = true;
    e->add_system(std::make_unique<services::PlatformHub>(*e, o));
    chapter::install_chapter(*e, nullptr);
    VariblesGlobal::GameMode = mode;
    e->load_scene_now(scene);
    step();
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e->step(kDt);
  }
  void run_for(double seconds) { step(static_cast<int>(std::lround(seconds / kDt))); }
  // Runs frames until `done` holds (true) or `seconds` have passed (false);
  // `each` runs before every frame.
  template <class Done, class Each>
  bool run_until(double seconds, Done done, Each each) {
    const int frames = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      each();
      step();
    }
    return done();
  }
  template <class Done>
  bool run_until(double seconds, Done done) {
    return run_until(seconds, done, [] {});
  }

  engine::SceneObject& obj(const std::string& path) {
    engine::SceneObject* o = e->find_including_inactive(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool exists(const std::string& path) const { return e->find_including_inactive(path) != nullptr; }
  template <class T>
  T& the() {
    T* t = e->find_component<T>(true);
    if (!t) throw std::runtime_error("no such behaviour in the scene");
    return *t;
  }
  engine::SceneObject& player() { return obj("FPSController"); }

  // The joystick held at (horizontal, vertical) for `seconds`, then let go.
  void walk(float horizontal, float vertical, double seconds) {
    e->input().set_axis("Horizontal", horizontal);
    e->input().set_axis("Vertical", vertical);
    run_for(seconds);
    e->input().set_axis("Horizontal", 0);
    e->input().set_axis("Vertical", 0);
  }

  Project& project;
  std::unique_ptr<engine::Engine> e;
};

inline float flat_distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace chapter_levels
