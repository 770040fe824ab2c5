#pragma once
// The chapter game's calls of the ad front (AdController), and its labels. A build without
// the game services, or a run without an ad front, skips the call with a
// warning in the log.
#include <string_view>

namespace engine {
class Engine;
}  // namespace engine

namespace chapter {
// AdController::ShowInterstitial: shows an interstitial if one is loaded.
void show_interstitial(engine::Engine& engine);
// AdController::showinters.
void showinters(engine::Engine& engine);
// AdController::InitializeRewardedInterstitialAds.
void initialize_rewarded_interstitial_ads(engine::Engine& engine);

// Sets the text of the label on the scene object `name` (active or not); a
// missing label is a scene error and is logged.
void set_label_text(engine::Engine& engine, std::string_view name, std::string_view text);
}  // namespace chapter
