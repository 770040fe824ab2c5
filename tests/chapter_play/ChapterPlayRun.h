#pragma once
// A run of the chapter game for behaviour tests: the game's own content
// (rig, HUD, templates) with the engine's systems and the platform services
// on a temporary data folder, a fixture scene holding the player rig and the
// HUD with the objects a test adds, and taps aimed through the player's
// camera as a finger would make them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameModules.h"
#include "chapter/register_chapter.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineModules.h"
#include "services/platform/PlatformHub.h"

namespace chapter_play {

constexpr float kDt = 1.0f / 60.0f;

// A level with a floor, the player rig at the origin looking along +z, the
// HUD as "Canvas", and `objects` (YAML list items, indented by two spaces).
inline std::string level(const std::string& objects, const std::string& name = "game") {
  return "scene: " + name + R"(
objects:
  - name: Floor
    position: [0, -0.05, 0]
    components: [{collider: {box: [60, 0.1, 60]}}]
  - template: Chapter/FPSController
    position: [0, 0.9, 0]
  - template: Chapter/HUD
)" + objects;
}

// A world object carrying `behaviour` at `position`, as the levels hold them.
inline std::string item(const std::string& name, const std::string& behaviour, const std::string& position,
                        const std::string& extra = "") {
  return "  - name: " + name + "\n    position: " + position +
         "\n    shape: {box: [0.3, 0.3, 0.3], color: \"#c0a040\"}\n    components:\n"
         "      - collider: {box: [0.3, 0.3, 0.3]}\n      - behaviour: " +
         behaviour + "\n" + extra;
}

class ChapterPlayRun {
 public:
  explicit ChapterPlayRun(const std::string& scene_text = "", bool online = true) : content(reg) {
    engine::register_engine_components(reg);
    app::register_game_modules(reg);
    // The game's templates and settings, without its scenes: the fixture
    // takes the name of the level it plays ("game", "game2").
    content.set_root(NIGHTSHIFT_CONTENT_DIR);
    content.load_templates(std::filesystem::path(NIGHTSHIFT_CONTENT_DIR) / "templates");
    if (!content.scene("main")) content.add_scene_text("scene: main\nobjects: []\n", "main.yaml");
    if (!scene_text.empty() && !content.add_scene_text(scene_text, "fixture.yaml"))
      ADD_FAILURE() << content.errors().back().what();
    e = std::make_unique<engine::Engine>(reg, &content);
    engine::install_engine_systems(*e);
    e->device().online = online;
    services::PlatformHubOptions o;
    o.temporary_data_folder = true;
    hub = &e->add_system(std::make_unique<services::PlatformHub>(*e, o));
    chapter::install_chapter(*e, nullptr);
  }

  void start(const std::string& scene = "game") {
    e->load_scene_now(scene);
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e->step(kDt);
  }
  void run_for(double seconds) { step(static_cast<int>(std::lround(seconds / kDt))); }

  engine::SceneObject& obj(const std::string& path) {
    engine::SceneObject* o = e->find_including_inactive(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool exists(const std::string& path) const { return e->find_including_inactive(path) != nullptr; }
  bool active(const std::string& path) { return obj(path).active_in_hierarchy(); }
  template <class T>
  T& the() {
    T* t = e->find_component<T>(true);
    if (!t) throw std::runtime_error("no such behaviour in the scene");
    return *t;
  }
  bool logged(const std::string& text) const { return e->log().contains(text); }

  // Points the pointer at the collider of `path` through the view camera.
  void aim(const std::string& path) {
    engine::Collider* c = obj(path).get<engine::Collider>();
    engine::Camera* cam = e->system<engine::PhysicsWorld>()->view_camera();
    if (!c || !cam) throw std::runtime_error("cannot aim at " + path);
    engine::Vec3 s = cam->world_to_screen_point(c->world_center());
    e->input().set_pointer_position({s.x, s.y});
  }
  void press(const std::string& path) {
    aim(path);
    e->input().press(engine::Key::Mouse0);
    step();
  }
  void release() {
    e->input().release(engine::Key::Mouse0);
    step();
  }
  // A press on `path` held for `frames` frames, then released where the
  // pointer is.
  void tap(const std::string& path, int frames = 1) {
    press(path);
    if (frames > 1) step(frames - 1);
    release();
  }
  void put_player(engine::Vec3 p) { obj("FPSController").set_position(p); }

  engine::Registry reg;
  engine::Content content;
  std::unique_ptr<engine::Engine> e;
  services::PlatformHub* hub = nullptr;
};

}  // namespace chapter_play
