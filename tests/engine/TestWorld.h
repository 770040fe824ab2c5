#pragma once
// A small world for engine tests: a registry with the test behaviours, and
// content given as YAML text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

// Writes every hook it receives to the engine's log as "NAME hook".
class Recorder : public engine::Behaviour {
 public:
  std::string id = "r";
  float delay = 0.5f;
  engine::Ref<engine::SceneObject> other;
  int calls = 0;
  static int Created;  // class-wide, with a reset to 0

  static void describe(engine::Describe<Recorder>& d);
  void on_create() override { ++Created; note("create"); }
  void on_enable() override { note("enable"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void on_first_frame() override { note("first"); }
  void on_frame() override { note("frame"); }
  void on_after_frame() override { note("after"); }
  void on_draw_overlay() override { note("overlay"); }
  void Call() { ++calls; note("call"); }
  void Later() { invoke("Call", delay); }
  void Load(const std::string& scene) { engine().load_scene(scene); }
  void note(const char* what) { log().info(id + " " + what); }
};

// A reference that every scene must set, and a scene it loads by name.
class Needy : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> door;
  static void describe(engine::Describe<Needy>& d) { d.NS_FIELD(door).required().loads("Next Room"); }
};

// Orders itself before others and notes only its frame.
class Early : public engine::Behaviour {
 public:
  static void describe(engine::Describe<Early>& d) { d.order(-100); }
  void on_frame() override { log().info("early frame"); }
};

// Runs a sequence that notes each step.
class Sequencer : public engine::Behaviour {
 public:
  float wait = 1;
  int steps = 0;
  engine::SequenceHandle handle;
  static void describe(engine::Describe<Sequencer>& d) { d.NS_FIELD(wait).NS_STATE(steps); }
  engine::Sequence run() {
    for (;;) {
      co_await engine::seconds(wait);
      ++steps;
    }
  }
  engine::Sequence child() {
    co_await engine::next_frame();
    log().info("child done");
  }
  engine::Sequence parent() {
    log().info("parent start");
    co_await child();
    log().info("parent after child");
  }
};

class TestWorld {
 public:
  TestWorld();
  // Adds a scene from YAML text; fails the test on content errors.
  void scene(const std::string& yaml);
  void templ(const std::string& yaml);
  engine::Engine& start(const std::string& scene_name, std::uint64_t seed = 1);
  engine::Engine& e() { return *engine_; }
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine_->step(dt);
  }
  // Log lines (after `from`) that start with `prefix`.
  std::vector<std::string> lines(const std::string& prefix = "", std::size_t from = 0) const;

  engine::Registry registry;
  engine::Content content{registry};

 private:
  std::unique_ptr<engine::Engine> engine_;
};
