#pragma once
// The platform services of one run: settings (configuration), the data folder
// with the settings store, the save-file library and the local notifications,
// the ad-mediation SDK and the web client. It is an engine system, added once
// per run by services::install_services; behaviours reach it with
// `engine.system<services::PlatformHub>()`.
//
// Every service that answers later (ads, web answers, due notifications) is
// pumped in frame_start, right after input is sampled, with the engine's
// unscaled clock: events reach the game on the main thread, at the start of
// the frame in which they are due, and keep running while the time scale is 0.
// The device's `online` flag drives the web client and the ad network.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/System.h"
#include "platform/ads_sdk/AdSimulator.h"
#include "platform/config/Config.h"
#include "platform/notify/NotificationService.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/savefile/SaveFileLibrary.h"
#include "platform/web/WebClient.h"

namespace engine {
class Engine;
}

namespace services {

class TempDataFolder;

struct PlatformHubOptions {
  // The settings file. Empty: config/settings.yaml of $NIGHTSHIFT_CONTENT when
  // that is set, otherwise of the content folder the build was made from.
  std::string config_path;
  // Settings given as they stand (tests); the file is then not read.
  std::optional<platform::Config> config;
  // Overrides of single settings (the command line's --set key=value),
  // applied before anything is opened.
  std::vector<std::pair<std::string, std::string>> overrides;
  // A fresh temporary data folder, removed when the run ends, in place of
  // the configured one (session scripts, tests).
  bool temporary_data_folder = false;
  // The data folder of an earlier run of the same session (a relaunch): used
  // as it stands, with what keeps a temporary one alive.
  std::filesystem::path reopen_folder;
  std::shared_ptr<TempDataFolder> reopen_holder;
  // Seed of the ad simulator's own generator.
  std::uint32_t ad_seed = 1;
  // Called once, after the first scene of the run has loaded.
  std::function<void(engine::Engine&)> first_scene_loaded;
};

class PlatformHub final : public engine::System {
 public:
  PlatformHub(engine::Engine& engine, PlatformHubOptions options);
  ~PlatformHub() override;
  PlatformHub(const PlatformHub&) = delete;
  PlatformHub& operator=(const PlatformHub&) = delete;

  // engine::System
  void frame_start(engine::Engine& engine) override;
  void frame_end(engine::Engine& engine) override;
  void scene_loaded(engine::Engine& engine) override;

  // The settings: ad SDK key and units, store links, probe address, data folder.
  const platform::Config& config() const { return config_; }
  platform::Config& config() { return config_; }
  // Why the settings file could not be read ("" when it was). The error is
  // written to the log when the first scene has loaded, so that a session
  // script that runs without settings fails.
  const std::string& config_error() const { return config_error_; }
  // Takes up settings that the hub itself reads (store.package_id,
  // probe.timeout_seconds) again, after overrides were set.
  void apply_config();

  // Replaces what runs once after the first scene of the run has loaded (null: nothing).
  void set_first_scene_loaded(std::function<void(engine::Engine&)> fn) { first_scene_loaded_ = std::move(fn); }

  platform::AdSimulator& ads();
  platform::PrefsStore& prefs() { return *prefs_; }
  platform::SaveFileLibrary& saves() { return *saves_; }
  platform::NotificationService& notifications() { return *notifications_; }
  platform::WebClient& web();

  // Seconds of the unscaled clock: the time the services run on.
  double now() const;

  // How the simulated SDK behaves. The network it sees is the device's
  // `online` flag and the `online` of these settings together.
  void set_ad_settings(const platform::AdSimSettings& settings);
  const platform::AdSimSettings& ad_settings() const { return ad_settings_; }
  void set_notification_settings(const platform::NotificationSettings& settings);

  // ---- the data folder ----
  const std::filesystem::path& data_folder() const { return data_root_; }
  bool data_folder_is_temporary() const { return temp_ != nullptr; }
  // What keeps a temporary data folder alive (null for a configured one).
  std::shared_ptr<TempDataFolder> temporary_folder_holder() const { return temp_; }
  // Points the settings store, the save files and the notifications at
  // `folder` (made when missing) and reads them from there. Services handed
  // out before are replaced: call this before the first scene loads.
  void use_data_folder(const std::filesystem::path& folder, bool scratch = false);
  // The folder the settings name (data.folder, or $XDG_DATA_HOME/nightshift,
  // or ~/.local/share/nightshift). Returns "" or why there is none.
  std::string use_configured_data_folder();
  // The same with a fresh temporary folder that holds `files` (name, text):
  // "prefs.json", "notifications.json" or the name of a save document
  // ("save.txt"). Returns "" or what went wrong; on failure nothing changes.
  std::string use_temporary_data_folder(const std::vector<std::pair<std::string, std::string>>& files = {});
  // Where a data file of that name lives, relative to the data folder
  // ("prefs.json", "saves/save.txt"), or nothing for a name that is neither
  // a service's file nor a plain save-document name.
  static std::optional<std::filesystem::path> data_file_path(const std::string& name);

  // ---- links and the connectivity probe ----
  // The store app's details link for the device's package identifier.
  std::string own_store_link() const;
  std::string other_game_link() const;
  // Open those through the device; an empty setting is logged and skipped.
  void open_own_store_page();
  void open_other_game_page();
  // One GET to the probe address (setting probe.url), answered on the main thread.
  std::shared_ptr<platform::WebRequest> probe(std::function<void(const platform::WebResult&)> callback = {});

 private:
  void load_config(const PlatformHubOptions& options);
  void load_config_file(const PlatformHubOptions& options);
  // `scratch`: the run's temporary folder, removed when it ends.
  void open_file_services(bool scratch);
  void sync_network();
  void open_link(const std::string& url, const char* what);

  engine::Engine& engine_;
  platform::LogSink log_;
  platform::Config config_;
  std::string config_error_;
  std::shared_ptr<TempDataFolder> temp_;
  std::filesystem::path data_root_;
  double wall_base_ = 0;  // wall clock at the start of the run, for notification times

  platform::AdSimSettings ad_settings_;
  bool ads_online_ = true;  // the network the simulator currently sees
  std::unique_ptr<platform::AdSimulator> ads_;
  platform::NotificationSettings notification_settings_;
  std::unique_ptr<platform::PrefsStore> prefs_;
  std::unique_ptr<platform::SaveFileLibrary> saves_;
  std::unique_ptr<platform::NotificationService> notifications_;
  std::unique_ptr<platform::WebClient> web_;

  std::function<void(engine::Engine&)> first_scene_loaded_;
  bool first_scene_seen_ = false;
};

}  // namespace services
