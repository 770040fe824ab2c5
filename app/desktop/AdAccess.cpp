/*
 * Finds the run's ad simulator through its platform hub, and turns what the player did to an ad
 * into session-script text. Without the hub, at build time or in the run, there is no simulator
 * and only "close" and "click" still give a step.
 */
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

std::string ad_action_step(engine::Engine& engine, const std::string& action) {
  if (action == "close" || action == "click") return "ad: " + action;
#ifdef NS_HUB
  if (auto* hub = engine.system<services::PlatformHub>(); hub && action.rfind("view ", 0) == 0) {
    // The prefix "view " is five characters long, so "view abc" leaves the unit "abc".
    const std::string unit = action.substr(5);
    if (unit == hub->config().get_or("ads.banner_unit", "")) return "ad: click_banner";
    if (unit == hub->config().get_or("ads.mrec_unit", "")) return "ad: click_mrec";
  }
#endif
  (void)engine;
  return {};
}

std::string close_ads_by_hand(engine::Engine& engine) {
#ifdef NS_HUB
  if (auto* hub = engine.system<services::PlatformHub>()) {
    // Changes one field in a copy and sets the whole back, so the other ad settings keep their
    // values.
    platform::AdSimSettings s = hub->ad_settings();
    s.auto_close = false;
    hub->set_ad_settings(s);
    return "ads: {auto_close: false}";
  }
#endif
  (void)engine;
  return {};
}

}  // namespace app::desktop
