// The physics module's session-script commands: teleport, tap and the
// transform and agent expectations, through a minimal script context.
#include <yaml-cpp/yaml.h>

#include "PhysicsFixture.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsScriptCommands.h"
#include "engine/script/ScriptContext.h"

using namespace engine;
using physics_test::Sim;

namespace {

// Lets script commands run against a Sim: the engine and the passing of frames come from it, and
// addresses are resolved here. It holds only a reference, so the Sim must outlive it.
class Context : public ScriptContext {
 public:
  explicit Context(Sim& run) : run_(run) {}
  Engine& engine() override { return *run_.engine; }
  void advance(int frames) override { run_.frames(frames); }
  // Rounds to the nearest frame at 60 a second and never gives less than one: 0.5 s is 30 frames,
  // and 0 s is still 1.
  int frames_for(double seconds) const override { return std::max(1, int(seconds * 60 + 0.5)); }
  float step_seconds() const override { return 1.0f / 60.0f; }
  // Resolves an address by its first character: # looks up a tag, @ a component's registered name,
  // and anything else a name or path such as FPSController/Cam, inactive objects included. An
  // empty address gives null.
  SceneObject* find_object(const std::string& a) override {
    if (a.empty()) return nullptr;
    if (a[0] == '#') return run_.engine->find_with_tag(a.substr(1));
    if (a[0] == '@') {
      SceneObject* found = nullptr;
      // The visit cannot be cut short, so the test on found keeps the first match. Components
      // without type info are passed over.
      run_.engine->for_each_object([&](SceneObject& o) {
        for (auto& c : o.components())
          if (!found && c->info() && c->info()->name == a.substr(1)) found = &o;
      });
      return found;
    }
    return run_.engine->find_including_inactive(a);
  }
  SceneObject& object(const YAML::Node& at) override {
    // A node that is not a plain string reads as empty and so ends in the error below. That call
    // throws, so the return is reached only with an object.
    SceneObject* o = find_object(at.as<std::string>(""));
    if (!o) error(at, "no object " + at.as<std::string>(""));
    return *o;
  }
  Component* find_component(const std::string&, const std::string&) override { return nullptr; }
  [[noreturn]] void error(const YAML::Node& at, const std::string& m) override {
    // yaml-cpp counts lines from 0, hence the + 1.
    throw ScriptError("s.yaml", at.Mark().line + 1, m);
  }
  Value value_of(const YAML::Node&) override { return {}; }

 private:
  Sim& run_;
};

// Crowbar and Shelf stand in line at the camera's height of 1.6, with Crowbar nearer, for the tap
// test. Table, Crowbar and Shelf all carry a Probe, but only Table's collider is a trigger.
// FPSController has its origin at its feet and its capsule's centre 0.9 above.
const char* k_scene = R"(scene: T
settings: {nav_agent_radius: 0.4}
objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{collider: {box: [30, 1, 30]}}]}
  - name: Table
    position: [6, 0.5, 6]
    components: [{collider: {box: [2, 1, 2], trigger: true}}, {behaviour: Probe}]
  - name: FPSController
    tag: Player
    position: [0, 0, -8]
    components: [{collider: {capsule: [0.4, 1.8], center: [0, 0.9, 0]}}, {mover: {}}]
    children:
      - {name: Cam, position: [0, 1.6, 0], components: [{camera: {}}]}
  - {name: Crowbar, position: [0, 1.6, -4], components: [{collider: {box: [0.5, 0.5, 0.5]}}, {behaviour: Probe}]}
  - {name: Shelf, position: [0, 1.6, -2], components: [{collider: {box: [3, 3, 0.2]}}, {behaviour: Probe}]}
  - {name: Dog, position: [-6, 0, 0], components: [{nav_agent: {}}]}
)";

// Runs single commands from a YAML snippet. ctx refers to run, so run must be declared before it.
// Names have to be registered by the constructor, as the lookups are dereferenced unchecked.
struct Script {
  Sim run{k_scene};
  Context ctx{run};
  ScriptCommands commands;
  Script() {
    add_physics_steps(commands);
    add_nav_script_commands(commands);
  }
  void step(const std::string& name, const std::string& yaml) { (*commands.step(name))(ctx, YAML::Load(yaml)); }
  // An empty result means the expectation holds; otherwise it is the message saying what differed.
  // EXPECT_FALSE on it therefore asserts success.
  std::optional<std::string> expect(const std::string& name, const std::string& yaml) {
    return (*commands.expectation(name))(ctx, YAML::Load(yaml));
  }
};

TEST(ScriptCommands, TeleportIntoAVolumeFiresItsEnter) {
  Script s;
  // No frames are run by the test itself, so the step must deliver the enter before it returns.
  // The feet end at y 0.5 - 0.9 = -0.4, which puts the capsule's centre on Table's.
  s.step("teleport", "{into: Probe}");
  EXPECT_EQ(s.run.probe("Table").count("enter:FPSController"), 1);
  EXPECT_EQ(s.run.probe("Table").count("enter:Floor"), 0);  // resting on the floor is not inside it
  // The capsule's centre sits on the volume's centre.
  EXPECT_FALSE(s.expect("transform", "{object: FPSController, position: [6, -0.4, 6], tolerance: 0.001}"));
  s.step("teleport", "{object: FPSController, to: [0, 0, -8], euler: [0, 90, 0]}");
  EXPECT_EQ(s.run.probe("Table").count("exit:FPSController"), 1);
  EXPECT_FALSE(s.expect("transform", "{object: FPSController, position: [0, 0, -8], euler: [0, 90, 0]}"));
  EXPECT_FALSE(s.expect("transform", "{object: FPSController/Cam, local_position: [0, 1.6, 0]}"));
  // Wrong on purpose, to check that the message gives both the actual and the expected position.
  auto miss = s.expect("transform", "{object: FPSController, position: [1, 0, -8]}");
  ASSERT_TRUE(miss);
  EXPECT_NE(miss->find("FPSController position is [0, 0, -8], expected [1, 0, -8]"), std::string::npos) << *miss;
  // Angles compare round the circle.
  EXPECT_FALSE(s.expect("transform", "{object: FPSController, euler: [0, -270, 360], tolerance: 0.01}"));
}

TEST(ScriptCommands, TapPressesTheNearestColliderUnderItsScreenPoint) {
  Script s;
  s.step("teleport", "{object: FPSController, to: [0, 0, -8], euler: [0, 0, 0]}");
  // One step does the whole press: down and up have both arrived when it returns.
  s.step("tap", "{object: Crowbar}");
  EXPECT_EQ(s.run.probe("Crowbar").count("down"), 1);
  EXPECT_EQ(s.run.probe("Crowbar").count("up"), 1);
  // The shelf is behind the crowbar; a tap aimed at the shelf's centre meets the crowbar first.
  s.step("tap", "{object: Shelf}");
  EXPECT_EQ(s.run.probe("Crowbar").count("down"), 2);
  EXPECT_EQ(s.run.probe("Shelf").count("down"), 0);
  // With Crowbar out of the way the same tap reaches Shelf.
  s.run.obj("Crowbar").set_active(false);
  s.step("tap", "{object: Shelf}");
  EXPECT_EQ(s.run.probe("Shelf").count("down"), 1);
}

// An unmet expectation returns a message, while a script that cannot be carried out throws
// ScriptError.
TEST(ScriptCommands, AgentExpectationsAndScriptErrors) {
  Script s;
  auto& dog = *s.run.obj("Dog").get<NavAgent>();
  // The goal is 6 units straight ahead, and the path must be there at once, with no frame run
  // before the check.
  ASSERT_TRUE(dog.set_destination({-6, 0, 6}));
  EXPECT_FALSE(s.expect("agent", "{object: Dog, remaining: 6, has_path: true, stopped: false, tolerance: 0.2}"));
  // Stopping keeps the destination, as the check further down shows.
  dog.stop();
  auto msg = s.expect("agent", "{object: Dog, stopped: false}");
  ASSERT_TRUE(msg);
  EXPECT_NE(msg->find("stopped is true"), std::string::npos);
  EXPECT_FALSE(s.expect("agent", "{object: Dog, destination: [-6, 0, 6], tolerance: 0.2}"));
  // Floor exists but has no agent to ask.
  EXPECT_THROW(s.expect("agent", "{object: Floor, stopped: true}"), ScriptError);
  EXPECT_THROW(s.step("teleport", "{into: NoSuchBehaviour}"), ScriptError);
  EXPECT_THROW(s.step("tap", "{object: Nowhere}"), ScriptError);
  EXPECT_THROW(s.step("tap", "{object: Dog}"), ScriptError);  // no collider
  // A position needs three numbers.
  EXPECT_THROW(s.step("teleport", "{object: Dog, to: [1, 2]}"), ScriptError);
}

}  // namespace
