#pragma once
// The chapter game's calls of the ad front (AdController). The ad front
// lives with the game services; a build without them, or a run without an
// ad front, skips the call (the ad front's own helper logs that).
namespace engine {
class Engine;
}

namespace chapter {
// AdController::ShowInterstitial: shows an interstitial if one is loaded.
void show_interstitial(engine::Engine& engine);
// AdController::showinters.
void showinters(engine::Engine& engine);
// AdController::InitializeRewardedInterstitialAds.
void initialize_rewarded_interstitial_ads(engine::Engine& engine);
}  // namespace chapter
