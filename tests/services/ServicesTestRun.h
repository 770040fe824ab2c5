#pragma once
// Runs for the services' tests: an engine over the fixture scenes with a
// platform hub of known settings (AdRun), and session scripts over the whole
// project (ScriptRun).
#include <memory>
#include <string>
#include <vector>

#include "app/Project.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/script/ScriptRunner.h"
#include "platform/ads_sdk/AdSimulator.h"
#include "platform/config/Config.h"
#include "services/ads/AdController.h"
#include "services/platform/PlatformHub.h"

namespace services_test {

// Settings with every ad key and unit, untouched by the environment.
platform::Config test_config();

inline const std::string interstitial_unit = "00000000000000c1";
inline const std::string rewarded_unit = "00000000000000c2";
inline const std::string banner_unit = "00000000000000c3";
inline const std::string mrec_unit = "00000000000000c4";

class AdRun {
 public:
  AdRun();
  // A new run in `scene` with these ad settings, at a fixed step.
  engine::Engine& start(const platform::AdSimSettings& ads, const std::string& scene = "AdFrontFixture",
                        float step = 0.25f);
  void step(int frames = 1);
  void run_for(double seconds);

  services::PlatformHub& hub();
  platform::AdSimulator& sdk() { return hub().ads(); }
  AdController* ad();  // the ad front of the run, or null

  // Times of the SDK's load requests of one format.
  std::vector<double> load_times(platform::AdFormat format);
  // Log lines equal to `line`.
  int lines(const std::string& line) const;
  bool has_line(const std::string& line) const { return lines(line) > 0; }

  engine::Registry registry;
  std::unique_ptr<engine::Content> content;
  std::unique_ptr<engine::Engine> run;
  float step_seconds = 0.25f;
};

class ScriptRun {
 public:
  ScriptRun();
  engine::ScriptResult run(const std::string& yaml);
  engine::Engine& engine() { return runner->engine(); }
  services::PlatformHub& hub() { return *runner->engine().system<services::PlatformHub>(); }
  // Ends the run: the engine and its temporary data folder go.
  void finish() { runner.reset(); }

  app::Project project;
  std::unique_ptr<engine::ScriptRunner> runner;
};

}  // namespace services_test
