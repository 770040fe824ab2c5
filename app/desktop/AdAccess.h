#pragma once
#include <string>

// The ad SDK simulator of a run, when the run has the platform services.
namespace engine {
class Engine;
}
namespace platform {
class AdSimulator;
}

namespace app::desktop {

platform::AdSimulator* ad_simulator_of(engine::Engine& engine);
// The session-script step for what the ad overlay did ("close", "click",
// "view UNIT"): "ad: close", "ad: click", "ad: click_banner" or
// "ad: click_mrec"; empty for a view the settings do not name.
std::string ad_action_step(engine::Engine& engine, const std::string& action);

}  // namespace app::desktop
