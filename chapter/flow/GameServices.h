#pragma once
// The chapter game's calls of the game services: the ad front
// (AdController) and the store link of the platform hub. A build without
// the services, or a run without an ad front or platform hub, skips the
// call with a warning in the log.
#include <string_view>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace chapter {
// AdController::ShowInterstitial: shows an interstitial if one is loaded.
void show_interstitial(engine::Engine& engine);
// AdController::showinters.
void showinters(engine::Engine& engine);
// AdController::InitializeRewardedInterstitialAds.
void initialize_rewarded_interstitial_ads(engine::Engine& engine);
// Opens the game's own store page: the store app's details link followed by
// the application's package identifier.
void open_own_store_page(engine::Engine& engine);

// Spawns a copy of the resource template at `path`, names it `name` and
// places it under the scene object "Canvas", keeping its local placement.
// Returns null (logged) when there is no "Canvas" or no such template.
engine::SceneObject* spawn_under_canvas(engine::Engine& engine, std::string_view path, std::string_view name);
// The loading panel: "UI/PanelLoad" as "PanelLoad" under "Canvas", shown
// just before a scene load.
void show_loading_panel(engine::Engine& engine);
// Sets the text of the UI label on the scene object `name` (active or not);
// a missing label is a scene error and is logged.
void set_label_text(engine::Engine& engine, std::string_view name, std::string_view text);
}  // namespace chapter
