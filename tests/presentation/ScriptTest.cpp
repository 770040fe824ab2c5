// The presentation script commands, run through the session-script runner:
// the fixture walkthrough holds, and failures and mistakes are reported.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/runtime/EngineModules.h"
#include "engine/script/ScriptRunner.h"

namespace {

// Members are destroyed in reverse order, so the runner goes first, while the registry, content
// and commands it was built from still exist. Keep it declared last.
struct Runner {
  engine::Registry reg;
  engine::Content content{reg};
  engine::ScriptCommands commands;
  std::unique_ptr<engine::ScriptRunner> runner;

  // The component types and commands are registered before the scene file is read, because the
  // content works from that registry. EXPECT is used because gtest's ASSERT macros cannot stand in
  // a constructor.
  Runner() {
    engine::register_engine_components(reg);
    engine::add_engine_script_commands(commands);
    content.set_root(NIGHTSHIFT_CONTENT_DIR);  // the project's clip lengths
    EXPECT_TRUE(content.load_scene_file(PRESENTATION_DIR "/scenes/fixture_components.yaml"));
    engine::ScriptRunnerOptions o;
    o.default_start = "FixtureComponents";
    o.echo_log = false;
    // The runner hands its engine to this callback, which is where the systems get installed; the
    // Runner itself never creates an engine.
    o.setup = [](engine::Engine& e, engine::ScriptContext&) { engine::install_engine_systems(e); };
    runner = std::make_unique<engine::ScriptRunner>(reg, content, commands, o);
  }
  // The steps go directly beneath the steps key, so each must be indented by two spaces and end
  // with a newline, as the cases below do.
  engine::ScriptResult run(const std::string& steps) {
    return runner->run_text("start: FixtureComponents\nsteps:\n" + steps, "t.yaml");
  }
};

TEST(PresentationScript, FixtureWalkthroughHolds) {
  Runner r;
  auto res = r.runner->run_file(PRESENTATION_DIR "/fixture_components_ui.yaml");
  EXPECT_EQ(res.exit_code, 0) << res.message;
}

TEST(PresentationScript, FailedExpectationsSayWhatTheyFound) {
  struct Case {
    const char* step;
    const char* found;
  } cases[] = {
      {"  - expect: {text: {object: Canvas/Status, equals: Ready}}\n", "reads \"Waiting\", expected \"Ready\""},
      {"  - expect: {audio: {object: Music, volume: 1}}\n", "volume is 0.6"},
      {"  - expect: {particles: {object: Bubbles, playing: true}}\n", "playing is false"},
      {"  - expect: {animator: {object: CameraRig, param: GoDown, equals: true}}\n", "parameter GoDown is false"},
      {"  - expect: {light: {object: Lamp, intensity: 3}}\n", "intensity is 1.5"},
      {"  - expect: {overlay: fps}\n", "no overlay label holds \"fps\""},
  };
  for (auto& c : cases) {
    // A new runner for each case, so one script cannot leave state behind for the next.
    Runner r;
    auto res = r.run(c.step);
    // Exit code 1 means the script ran and an expectation did not hold. The message must also
    // carry the value found, so a failed run can be understood from its output.
    EXPECT_EQ(res.exit_code, 1) << c.step;
    EXPECT_NE(res.message.find(c.found), std::string::npos) << c.step << " gave: " << res.message;
  }
}

TEST(PresentationScript, ScriptMistakesAreErrors) {
  struct Case {
    const char* step;
    const char* message;
  } cases[] = {
      {"  - click: {ui: Canvas/Nowhere}\n", "Canvas/Nowhere"},
      {"  - click: {ui: Canvas/Title}\n", "has no button, toggle, slider, dropdown"},
      {"  - click: {ui: Canvas/Backdrop/Volume}\n", "a slider needs a value"},
      {"  - click: {ui: Canvas/Backdrop/Quality, option: 5}\n", "has 3 options, not an option 5"},
      {"  - expect: {animator: {object: CameraRig, param: Nope, equals: 1}}\n", "no parameter \"Nope\""},
  };
  for (auto& c : cases) {
    Runner r;
    auto res = r.run(c.step);
    // Exit code 2 is kept for steps that cannot be carried out, such as a missing object, a
    // control that needs a value or an option out of range. This differs from the 1 of a failed
    // expectation.
    EXPECT_EQ(res.exit_code, 2) << c.step;
    EXPECT_NE(res.message.find(c.message), std::string::npos) << c.step << " gave: " << res.message;
  }
}

TEST(PresentationScript, ClickOnAControlUnderANonInteractableGroupIsRefused) {
  Runner r;
  // The group sits on Backdrop while the click goes to its child Descend, so the switch has to
  // reach down the tree. The set step must come first.
  auto res = r.run("  - set: {component: PanelGroup, object: Canvas/Backdrop, field: interactable, value: false}\n"
              "  - click: {ui: Canvas/Backdrop/Descend}\n");
  // The click counts as a script mistake; a click that silently did nothing would let a script
  // pass by accident.
  EXPECT_EQ(res.exit_code, 2);
  EXPECT_NE(res.message.find("not interactable"), std::string::npos) << res.message;
}

}  // namespace
