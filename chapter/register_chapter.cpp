/*
 * Connects the chapter to the engine in two separate steps. register_chapter adds the component
 * classes, the shared state and texts first and then area by area; install_chapter ties saving and
 * the ad settings to the platform hub. The hub part is compiled only with
 * NIGHTSHIFT_CHAPTER_AD_SCREENS.
 */
#include "chapter/register_chapter.h"

#include "chapter/flow/SaveLibraryBinding.h"
#include "chapter/flow/SaveLoadG.h"
#include "chapter/state/ChangeLanguage.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "chapter/register_areas.h"

#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
#include "services/platform/PlatformHub.h"
#include "services/ads/UI_admob.h"
#include "services/ads/UI_policy.h"
#endif

namespace chapter {

void register_chapter(engine::Registry& registry) {
  // State and text.
  registry.add<VariblesGlobal>("VariblesGlobal");
  registry.add<VariblesGlobalText>("VariblesGlobalText");
  registry.add<ChangeLanguage>("ChangeLanguage");
  // Menus, flow and saving.
  registry.add<SaveLoadG>("SaveLoadG");
  // The areas are called in dependency order, so a new one belongs after those it relies on.
  register_player(registry);
  register_items(registry);
  register_hud(registry);
  register_enemies(registry);
  register_locks(registry);
  register_flow(registry);
  register_escapes(registry);
  register_dog(registry);
  register_breakables(registry);
  register_helpers(registry);
  register_sequences(registry);
  register_badendings(registry);
  register_characters(registry);
#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
  // Consent screen and ad hook.
  registry.add<UI_policy>("UI_policy");
  registry.add<UI_admob>("UI_admob");
#endif
}

void install_chapter(engine::Engine& engine, engine::ScriptContext* script) {
  (void)script;
#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
  if (auto* hub = engine.system<services::PlatformHub>()) {
    VariblesGlobal::apply_ad_settings(hub->config());
    // Asked at every save: a session script may move the hub to a fresh data folder.
    bind_save_library(engine, [hub] { return &hub->saves(); });
    return;
  }
#endif
  // Reached when the ad screens are not compiled in, and also when they are but the engine has no
  // hub.
  engine.log().warning("chapter: no platform services in this run; the save document \"save.txt\" is not kept");
}

}  // namespace chapter
