/*
 * Forwards the chapter's ad calls to AdController when NIGHTSHIFT_CHAPTER_AD_SCREENS is defined,
 * and otherwise compiles them to log warnings, so callers need no conditions of their own.
 */
#include "chapter/flow/AdFront.h"

#include <string>

#include "chapter/ui/Labels.h"
#include "engine/core/Engine.h"

#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
#include "services/ads/AdController.h"
#endif

namespace chapter {

#ifdef NIGHTSHIFT_CHAPTER_AD_SCREENS
void show_interstitial(engine::Engine& engine) { AdController::Call(engine, &AdController::ShowInterstitial); }
void showinters(engine::Engine& engine) { AdController::Call(engine, &AdController::showinters); }
void initialize_rewarded_interstitial_ads(engine::Engine& engine) {
  AdController::Call(engine, &AdController::InitializeRewardedInterstitialAds);
}
#else
void show_interstitial(engine::Engine& engine) { engine.log().warning("chapter: no ad front in this build"); }
void showinters(engine::Engine& engine) { engine.log().warning("chapter: no ad front in this build"); }
void initialize_rewarded_interstitial_ads(engine::Engine& engine) {
  engine.log().warning("chapter: no ad front in this build");
}
#endif

// A failed lookup is only logged; the caller gets no result to test.
void set_label_text(engine::Engine& engine, std::string_view name, std::string_view text) {
  if (!set_label(engine, name, text))
    engine.log().error("chapter: no label \"" + std::string(name) + "\" in the scene \"" + engine.scene_name() + "\"");
}

}  // namespace chapter
