#pragma once
// A small run for physics tests: a scene from YAML text with the engine
// modules installed, and a behaviour that records every physics event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"

namespace physics_test {

// Records what reaches its object: "enter:Other", "exit:Other", "contact:Other", "down", "up", "over", "exit".
class Probe : public engine::Behaviour {
 public:
  static void describe(engine::Describe<Probe>&) {}
  std::vector<std::string> events;
  void on_trigger_enter(engine::Collider& other) override { events.push_back("enter:" + other.object().name()); }
  void on_trigger_exit(engine::Collider& other) override { events.push_back("exit:" + other.object().name()); }
  void on_contact(engine::Contact& c) override { events.push_back("contact:" + c.other_object().name()); }
  void on_pointer_down() override { events.push_back("down"); }
  void on_pointer_up() override { events.push_back("up"); }
  void on_pointer_over() override { events.push_back("over"); }
  void on_pointer_exit() override { events.push_back("pointer_exit"); }
  int count(const std::string& e) const;
};

// A plain first-person controller for walks by input: "Mouse X" turns the
// body, the axes walk it in its own frame (faster with Shift), gravity
// pulls it down.
class StickController : public engine::Behaviour {
 public:
  static void describe(engine::Describe<StickController>&) {}
  float yaw = 0, fall = 0;
  void on_frame() override;
};

struct Sim {
  engine::Registry registry;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::Engine> engine;

  // Loads `yaml` as scene "T" (fails the test on content errors).
  explicit Sim(const std::string& yaml, const std::function<void(engine::Registry&)>& more_classes = {});
  engine::SceneObject& obj(const std::string& path);
  Probe& probe(const std::string& path);
  engine::PhysicsWorld& world() { return *engine->system<engine::PhysicsWorld>(); }
  void frames(int n = 1);
};

}  // namespace physics_test
