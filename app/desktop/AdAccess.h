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
// In a played run a full-screen ad stays until the player closes it, as on
// a phone (headless runs let it close by itself at its end). Returns the
// session script's setting that says so for the run's recording, or "".
std::string close_ads_by_hand(engine::Engine& engine);

}  // namespace app::desktop
