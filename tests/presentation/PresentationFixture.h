#pragma once
// A small run with the presentation module and a probe behaviour whose
// operations record when they were called.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/runtime/EngineModules.h"
#include "engine/ui/PointerEvent.h"

namespace test {

class Probe : public engine::Behaviour {
 public:
  struct Call {
    std::string op;
    double clock;
    engine::Value arg;
  };
  std::vector<Call> calls;
  int ui_downs = 0, ui_ups = 0;

  void Ping() { record("Ping", {}); }
  void Pong() { record("Pong", {}); }
  void Amount(float v) { record("Amount", engine::Value(v)); }
  void Flag(bool v) { record("Flag", engine::Value(v)); }
  void Level(int v) { record("Level", engine::Value(v)); }
  void on_ui_pointer_down(engine::PointerEvent&) override { ++ui_downs; }
  void on_ui_pointer_up(engine::PointerEvent&) override { ++ui_ups; }
  int count(const std::string& op) const;

  static void describe(engine::Describe<Probe>& d) {
    d.NS_OP(Ping).NS_OP(Pong).NS_OP(Amount).NS_OP(Flag).NS_OP(Level);
  }

 private:
  void record(const std::string& op, engine::Value arg) { calls.push_back({op, time().clock, std::move(arg)}); }
};

// Registry, content and a run; scenes are added as text.
class Stage {
 public:
  Stage();
  // Adds a scene (failing the test on content errors) and loads it.
  void load(const std::string& yaml);
  // Adds a scene and returns the content errors, joined.
  std::string errors_of(const std::string& yaml);
  void frames(int n, float dt = 1.f / 60);
  engine::SceneObject& obj(const std::string& path);
  template <class T>
  T& get(const std::string& path) {
    T* t = obj(path).get<T>();
    if (!t) throw std::runtime_error("no such component on " + path);
    return *t;
  }
  bool logged(const std::string& part) const;

  engine::Registry reg;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::Engine> engine;

 private:
  int scenes_ = 0;
};

}  // namespace test
