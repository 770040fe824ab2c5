#pragma once
// A headless run of the story game for the warehouse tests: the game's
// content plus one fixture scene, the engine's systems and the platform
// services (an ad simulator that fills every request at once), stepped at
// 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameModules.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/runtime/EngineModules.h"
#include "services/platform/PlatformHub.h"

namespace warehouse_test {

constexpr float kDt = 1.0f / 60.0f;

class StoryRun {
 public:
  explicit StoryRun(const std::string& fixture = "") : content(reg) {
    engine::register_engine_components(reg);
    app::register_game_modules(reg);
    content.load_folder(NIGHTSHIFT_CONTENT_DIR);
    // Scenes the behaviours load that another level may not have yet: empty
    // stand-ins, so that a test sees the load.
    for (const char* name : {"Warehouse", "Warehouse2", "Warehouse3", "Warehouse4", "level3", "AnimationChaseScene",
                             "AnimationChaseScene 1", "EndUiAnimations", "EndAnimationWarehouse 1"})
      if (!content.scene(name))
        content.add_scene_text(std::string("scene: \"") + name + "\"\nobjects: []\n", std::string(name) + ".yaml");
    if (!fixture.empty() && !content.add_scene_text(fixture, "fixture.yaml")) ADD_FAILURE() << content.errors().back().what();
    e = std::make_unique<engine::Engine>(reg, &content);
    engine::install_engine_systems(*e);
    services::PlatformHubOptions o;
    o.temporary_data_folder = true;
    hub = &e->add_system(std::make_unique<services::PlatformHub>(*e, o));
    platform::AdSimSettings s = hub->ad_settings();
    s.apply("latency", "0");
    hub->set_ad_settings(s);
  }

  // Starts in the splash (which makes the ad front and lets it load an
  // interstitial and a rewarded ad), then goes on to `scene`.
  void start_with_ads(const std::string& scene) {
    start("Splash");
    run_for(1.0);
    start(scene);
  }
  void start(const std::string& scene) {
    e->load_scene_now(scene);
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e->step(kDt);
  }
  void run_for(double seconds) { step(static_cast<int>(std::lround(seconds / kDt))); }
  // The use gesture: a tap of the primary pointer.
  void use() {
    e->input().tap(engine::Key::Mouse0);
    step();
  }
  void tap(engine::Key k) {
    e->input().tap(k);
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
  // Moves the object tagged "Player" (and runs the physics step that reports it).
  void put_player(engine::Vec3 p) {
    e->find_with_tag("Player")->set_position(p);
    step(2);
  }
  const platform::AdStats& ads() { return hub->ads().stats(); }

  engine::Registry reg;
  engine::Content content;
  std::unique_ptr<engine::Engine> e;
  services::PlatformHub* hub = nullptr;
};

// The pieces most fixtures share: a player capsule standing away from
// everything, the subtitle box with both speakers' lines, and a use hint.
inline const char* kPlayerAndSubtitle = R"(
  - name: Player
    tag: Player
    position: [-20, 1, 0]
    components: [{collider: {capsule: [0.4, 1.8]}}]
  - name: Hint
  - name: Subtitle
    children:
      - name: PlayerLine
        components: [{text: {text: ""}}]
      - name: InkyLine
        components: [{text: {text: ""}}]
)";

}  // namespace warehouse_test
