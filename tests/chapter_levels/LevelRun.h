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
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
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

  // A tap on the collider of `path` through the view camera: the press, a
  // frame, the release, a frame.
  void tap(const std::string& path) {
    engine::Collider* c = obj(path).get<engine::Collider>();
    engine::Camera* cam = e->system<engine::PhysicsWorld>()->view_camera();
    if (!c || !cam) throw std::runtime_error("cannot tap " + path);
    const engine::Vec3 s = cam->world_to_screen_point(c->world_center());
    e->input().set_pointer_position({s.x, s.y});
    e->input().press(engine::Key::Mouse0);
    step();
    e->input().release(engine::Key::Mouse0);
    step();
  }
  // Whether an enemy sees the player or is catching him.
  static bool seen() {
    return VariblesGlobal::PaSee != 0 || VariblesGlobal::MaSee != 0 || VariblesGlobal::DogSee != 0 ||
           VariblesGlobal::PlayerHide != 0;
  }

  // The player turned to look along the compass heading `yaw` (degrees,
  // 0 towards +z, 90 towards +x), as the look would turn him.
  void face(float yaw) { player().set_euler_angles({0, yaw, 0}); }
  // The joystick held forward while the player keeps turning towards
  // `target`, until he stands within 0.4 of it (true) or `seconds` have
  // passed (false); `each` runs before every frame and may stop the walk by
  // returning false. A walk that leaves the level (an escape) ends there.
  template <class Each>
  bool walk_to(engine::Vec3 target, double seconds, Each each) {
    const int frames = static_cast<int>(std::lround(seconds / kDt));
    bool arrived = false;
    for (int i = 0; i < frames && !arrived; ++i) {
      if (!exists("FPSController")) break;
      const engine::Vec3 p = player().position();
      if (std::hypot(target.x - p.x, target.z - p.z) <= 0.4f) {
        arrived = true;
        break;
      }
      face(std::atan2(target.x - p.x, target.z - p.z) * 57.29578f);
      e->input().set_axis("Vertical", 1);
      if (!each()) break;
      step();
    }
    e->input().set_axis("Vertical", 0);
    return arrived;
  }
  bool walk_to(engine::Vec3 target, double seconds) {
    return walk_to(target, seconds, [] { return true; });
  }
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
