#pragma once
// The ad SDK simulator of a run, when the run has the platform services.
namespace engine {
class Engine;
}
namespace platform {
class AdSimulator;
}

namespace app::desktop {

platform::AdSimulator* ad_simulator_of(engine::Engine& engine);

}  // namespace app::desktop
