/*
 * Connects the chapter code to the ad front, the platform hub and the scene's UI. The first four
 * functions exist twice under NIGHTSHIFT_CHAPTER_AD_SCREENS with the same signatures, so callers
 * need no condition of their own: one set forwards to the services, the other only logs a warning.
 * The scene helpers after them are built either way and log an error when the object they need is
 * absent.
 */
#include "chapter/flow/GameServices.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
#include "services/ads/AdController.h"
#include "services/platform/PlatformHub.h"
#endif

namespace chapter {

#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
void show_interstitial(engine::Engine& engine) { AdController::Call(engine, &AdController::ShowInterstitial); }
void showinters(engine::Engine& engine) { AdController::Call(engine, &AdController::showinters); }
void initialize_rewarded_interstitial_ads(engine::Engine& engine) {
  AdController::Call(engine, &AdController::InitializeRewardedInterstitialAds);
}
void open_own_store_page(engine::Engine& engine) {
  // The hub is a system of the run and can be absent even in a build that has the services, hence
  // a second warning with its own wording.
  if (auto* hub = engine.system<services::PlatformHub>()) hub->open_own_store_page();
  else engine.log().warning("chapter: no platform services in this run; the store page is not opened");
}
#else
void show_interstitial(engine::Engine& engine) { engine.log().warning("chapter: no ad front in this build"); }
void showinters(engine::Engine& engine) { engine.log().warning("chapter: no ad front in this build"); }
void initialize_rewarded_interstitial_ads(engine::Engine& engine) {
  engine.log().warning("chapter: no ad front in this build");
}
void open_own_store_page(engine::Engine& engine) {
  engine.log().warning("chapter: no platform services in this build; the store page is not opened");
}
#endif

engine::SceneObject* spawn_under_canvas(engine::Engine& engine, std::string_view path, std::string_view name) {
  engine::SceneObject* canvas = engine.find("Canvas");
  if (!canvas) {
    engine.log().error("chapter: no object \"Canvas\" to place \"" + std::string(path) + "\" under");
    return nullptr;
  }
  engine::SceneObject* copy = engine.spawn(path, canvas);
  // A failed spawn gives null, which is passed on, so callers must check the result before using
  // it.
  if (copy) copy->set_name(std::string(name));
  return copy;
}

void show_loading_panel(engine::Engine& engine) { spawn_under_canvas(engine, "UI/PanelLoad", "PanelLoad"); }

void set_label_text(engine::Engine& engine, std::string_view name, std::string_view text) {
  engine::SceneObject* o = engine.find_including_inactive(name);
  // An absent object and an object without a Text component both end as a null label, so one error
  // covers the two cases.
  engine::Text* label = o ? o->get<engine::Text>() : nullptr;
  if (!label) {
    engine.log().error("chapter: no text label \"" + std::string(name) + "\" in the scene \"" + engine.scene_name() + "\"");
    return;
  }
  label->set_text(text);
}

}  // namespace chapter
