/*
 * Builds the engines that the services' tests run on. AdRun registers the components and loads the
 * fixture scenes once; each start() then makes a new engine with a hub of fixed settings, and the
 * test drives it frame by frame. ScriptRun instead takes the whole project and gives each script a
 * new runner. In both, what belongs to the previous run is gone after the next one starts, so
 * references into it must not be kept.
 */
#include "ServicesTestRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/EngineModules.h"
#include "services/register_services.h"

namespace services_test {

platform::Config test_config() {
  const std::string text =
      "ads:\n"
      "  sdk_key: \"test-key-aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
      "  interstitial_unit: \"" + interstitial_unit + "\"\n"
      "  rewarded_unit: \"" + rewarded_unit + "\"\n"
      "  banner_unit: \"" + banner_unit + "\"\n"
      "  mrec_unit: \"" + mrec_unit + "\"\n"
      "store:\n"
      "  package_id: \"com.example.test\"\n"
      "  details_link: \"market://details?id=\"\n"
      "  other_game_link: \"https://example.com/other\"\n"
      "probe:\n"
      "  url: \"http://127.0.0.1:9/\"\n";
  // The lookup passed here finds nothing for any name, which keeps the machine's environment out
  // of the settings.
  return platform::Config::load_text(text, "test-settings.yaml",
                                     [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
}

AdRun::AdRun() {
  engine::register_engine_components(registry);
  services::register_services(registry);
  content = std::make_unique<engine::Content>(registry);
  content->load_scenes(SERVICES_TEST_DIR "/scenes");
  // The streamed text is evaluated only when the check fails, so errors()[0] is not touched while
  // the list is empty.
  EXPECT_TRUE(content->errors().empty()) << content->errors()[0].what();
}

engine::Engine& AdRun::start(const platform::AdSimSettings& ads, const std::string& scene, float step) {
  step_seconds = step;
  // The old engine and its hub are destroyed before the new ones are built; plain assignment would
  // let both exist for a moment.
  run.reset();
  run = std::make_unique<engine::Engine>(registry, content.get());
  engine::install_engine_systems(*run);
  services::PlatformHubOptions options;
  options.config = test_config();
  options.temporary_data_folder = true;
  auto& hub = run->add_system(std::make_unique<services::PlatformHub>(*run, std::move(options)));
  // Set before the scene loads, so its ad front already makes its first requests under these
  // settings.
  hub.set_ad_settings(ads);
  run->load_scene_now(scene);
  return *run;
}

void AdRun::step(int frames) {
  for (int i = 0; i < frames; ++i) run->step(step_seconds);
}

// Adding 0.5 rounds to the nearest frame: 1 s at a step of 0.1f divides to slightly under 10 and
// would otherwise be cut to 9.
void AdRun::run_for(double seconds) { step(static_cast<int>(seconds / step_seconds + 0.5)); }

services::PlatformHub& AdRun::hub() { return *run->system<services::PlatformHub>(); }

AdController* AdRun::ad() { return AdController::Instance(*run); }

std::vector<double> AdRun::load_times(platform::AdFormat format) {
  std::vector<double> out;
  for (const auto& r : sdk().records())
    if (r.action == platform::AdAction::Load && r.format == format) out.push_back(r.time);
  return out;
}

int AdRun::lines(const std::string& line) const {
  const auto& all = run->log().lines();
  return static_cast<int>(std::count(all.begin(), all.end(), line));
}

ScriptRun::ScriptRun() : project(app::default_content_dir()) {
  project.content().load_scenes(SERVICES_TEST_DIR "/scenes");
  EXPECT_TRUE(project.content().errors().empty()) << project.content().errors()[0].what();
}

engine::ScriptResult ScriptRun::run(const std::string& yaml) {
  engine::ScriptRunnerOptions options;
  options.echo_log = false;
  // The callback holds this object's address, so a ScriptRun must stay where it is while its
  // runner lives.
  options.setup = [this](engine::Engine& e, engine::ScriptContext& ctx) { project.setup_engine(e, &ctx); };
  runner = std::make_unique<engine::ScriptRunner>(project.registry(), project.content(), project.commands(), options);
  return runner->run_text(yaml, "test.yaml");
}

}  // namespace services_test
