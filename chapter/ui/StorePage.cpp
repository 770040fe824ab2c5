/*
 * Forwards two requests to the platform hub when the build defines NIGHTSHIFT_CHAPTER_AD_SCREENS
 * and the engine holds that system; otherwise both fall through to a warning.
 */
#include "chapter/ui/StorePage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
#include "services/platform/PlatformHub.h"
#endif

namespace chapter {

void open_own_store_page(engine::Engine& engine) {
#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
  if (auto* hub = engine.system<services::PlatformHub>()) {
    hub->open_own_store_page();
    return;
  }
#endif
  engine.log().warning("no platform services in this run; the store page is not opened");
}

std::shared_ptr<platform::WebRequest> send_connectivity_probe(engine::Engine& engine) {
#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
  if (auto* hub = engine.system<services::PlatformHub>()) return hub->probe();
#endif
  engine.log().warning("no platform services in this run; the connectivity probe is not sent");
  // Callers must check for this null before they poll the request.
  return nullptr;
}

}  // namespace chapter
