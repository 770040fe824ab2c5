#include "chapter/flow/AdFront.h"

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

}  // namespace chapter
