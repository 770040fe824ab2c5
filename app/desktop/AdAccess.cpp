#include "app/desktop/AdAccess.h"

#include "engine/core/Engine.h"

#if defined(HAVE_NIGHTSHIFT_SERVICES) && __has_include("services/platform/PlatformHub.h")
#include "services/platform/PlatformHub.h"
#define NS_HUB 1
#endif

namespace app::desktop {

platform::AdSimulator* ad_simulator_of(engine::Engine& engine) {
#ifdef NS_HUB
  if (auto* hub = engine.system<services::PlatformHub>()) return &hub->ads();
#endif
  (void)engine;
  return nullptr;
}

}  // namespace app::desktop
