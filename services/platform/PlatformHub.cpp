#include "services/platform/PlatformHub.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "platform/fs/AtomicFile.h"
#include "platform/fs/DataFolder.h"
#include "services/platform/TempDataFolder.h"

namespace services {

namespace {

// The settings file of the run's content folder.
std::string default_config_path(const engine::Engine& engine) {
  if (engine.content() && !engine.content()->root().empty())
    return platform::Config::default_path(engine.content()->root());
  return platform::Config::default_path("content");
}

double wall_clock_seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

PlatformHub::PlatformHub(engine::Engine& engine, PlatformHubOptions options)
    : engine_(engine),
      log_([log = &engine.log()](std::string_view line) { log->info(line); }),
      wall_base_(wall_clock_seconds()),
      first_scene_loaded_(std::move(options.first_scene_loaded)) {
  load_config(options);

  ad_settings_.seed = options.ad_seed;
  ads_online_ = ad_settings_.online && engine_.device().online;
  platform::AdSimSettings effective = ad_settings_;
  effective.online = ads_online_;
  ads_ = std::make_unique<platform::AdSimulator>(effective, log_);
  web_ = std::make_unique<platform::WebClient>(
      platform::WebClientSettings{}, [log = &engine.log()](std::string_view line) { log->error(line); });
  apply_config();
  web_->set_online(engine_.device().online);

  std::string err;
  if (!options.reopen_folder.empty()) {
    use_data_folder(options.reopen_folder, true);
    temp_ = std::move(options.reopen_holder);
    return;
  }
  if (!options.temporary_data_folder) {
    err = use_configured_data_folder();
    if (err.empty()) return;
    engine_.log().error(err + "; this run keeps its data in a temporary folder");
  }
  err = use_temporary_data_folder();
  if (!err.empty()) throw std::runtime_error(err);
}

void PlatformHub::apply_config() {
  // The store identifiers stand in for what the phone reports about the application.
  if (auto id = config_.get("store.package_id"); id && !id->empty()) engine_.device().package_id = *id;
  platform::WebClientSettings web_settings;
  try {
    web_settings.timeout_seconds = config_.get_seconds("probe.timeout_seconds", web_settings.timeout_seconds);
  } catch (const platform::ConfigError& e) {
    if (config_error_.empty()) config_error_ = e.what();
  }
  web_->set_settings(web_settings);
}

std::string PlatformHub::use_configured_data_folder() {
  try {
    platform::DataFolder data = platform::DataFolder::resolve(config_.get_or("data.folder", ""));
    // A folder that cannot be made or is not ours is not used at all: the
    // caller falls back to a temporary one or reports the error.
    std::string error;
    if (!data.ensure(&error)) return error;
    use_data_folder(data.root());
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

// The services go before the temporary folder that holds their files.
PlatformHub::~PlatformHub() {
  web_.reset();
  notifications_.reset();
  saves_.reset();
  prefs_.reset();
  ads_.reset();
  temp_.reset();
}

void PlatformHub::load_config(const PlatformHubOptions& options) {
  if (options.config) config_ = *options.config;
  else load_config_file(options);
  for (const auto& [key, value] : options.overrides) config_.set_override(key, value);
}

void PlatformHub::load_config_file(const PlatformHubOptions& options) {
  const std::string path = options.config_path.empty() ? default_config_path(engine_) : options.config_path;
  try {
    config_ = platform::Config::load_file(path);
  } catch (const platform::ConfigError& e) {
    // Without settings the ad front has no key and no units: reported as an
    // error of the run once its first scene is there.
    config_error_ = e.what();
  }
}

void PlatformHub::frame_start(engine::Engine& engine) {
  sync_network();
  ads_->pump(engine.time().unscaled_clock);
  web_->set_frame(engine.time().frame + 1);  // the frame now starting
  web_->pump();
  notifications_->pump();
}

void PlatformHub::frame_end(engine::Engine&) { notifications_->flush(); }

void PlatformHub::scene_loaded(engine::Engine& engine) {
  if (first_scene_seen_) return;
  first_scene_seen_ = true;
  if (!config_error_.empty()) engine.log().error(config_error_ + " (the run has no settings)");
  if (first_scene_loaded_) first_scene_loaded_(engine);
}

platform::AdSimulator& PlatformHub::ads() {
  sync_network();
  return *ads_;
}

platform::WebClient& PlatformHub::web() {
  sync_network();
  return *web_;
}

double PlatformHub::now() const { return engine_.time().unscaled_clock; }

void PlatformHub::sync_network() {
  const bool device_online = engine_.device().online;
  if (web_->online() != device_online) web_->set_online(device_online);
  const bool ads_online = ad_settings_.online && device_online;
  if (ads_online == ads_online_) return;
  ads_online_ = ads_online;
  platform::AdSimSettings effective = ad_settings_;
  effective.online = ads_online;
  ads_->set_settings(effective);
}

void PlatformHub::set_ad_settings(const platform::AdSimSettings& settings) {
  ad_settings_ = settings;
  ads_online_ = ad_settings_.online && engine_.device().online;
  platform::AdSimSettings effective = ad_settings_;
  effective.online = ads_online_;
  ads_->set_settings(effective);
}

void PlatformHub::set_notification_settings(const platform::NotificationSettings& settings) {
  notification_settings_ = settings;
  platform::NotificationSettings in_use = settings;
  if (data_folder_is_temporary()) in_use.durability = platform::Durability::Unsynced;
  notifications_->set_settings(in_use);
}

// ---------------------------------------------------------------- data folder

std::optional<std::filesystem::path> PlatformHub::data_file_path(const std::string& name) {
  if (name == platform::PrefsStore::file_name) return std::filesystem::path(name);
  if (name == platform::NotificationService::file_name) return std::filesystem::path(name);
  if (platform::SaveFileLibrary::valid_name(name)) return std::filesystem::path("saves") / name;
  return std::nullopt;
}

void PlatformHub::use_data_folder(const std::filesystem::path& folder, bool scratch) {
  platform::DataFolder data(folder);
  std::string error, warning;
  if (!data.ensure(&error, &warning)) engine_.log().error(error + "; settings and saves will not be kept");
  if (!warning.empty()) engine_.log().warning(warning);
  data_root_ = folder;
  open_file_services(scratch);
  temp_.reset();  // after the services that used it are gone
}

std::string PlatformHub::use_temporary_data_folder(const std::vector<std::pair<std::string, std::string>>& files) {
  std::unique_ptr<TempDataFolder> fresh;
  try {
    fresh = std::make_unique<TempDataFolder>();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  for (const auto& [name, text] : files) {
    auto rel = data_file_path(name);
    if (!rel) return "\"" + name + "\" is not a data file (expected prefs.json, notifications.json or a save-document name)";
    platform::WriteResult w = platform::write_file_atomic(fresh->path() / *rel, text);
    if (!w.ok) return w.error;
  }
  data_root_ = fresh->path();
  open_file_services(true);
  temp_ = std::move(fresh);  // the old temporary folder goes after the services that used it
  return {};
}

void PlatformHub::open_file_services(bool scratch) {
  // A scratch folder goes when the run ends: its writes stay atomic but do
  // not wait for the disk (platform/fs/AtomicFile.h).
  const platform::Durability durability = scratch ? platform::Durability::Unsynced : platform::Durability::Synced;
  prefs_ = std::make_unique<platform::PrefsStore>(data_root_ / platform::PrefsStore::file_name, log_, durability);
  saves_ = std::make_unique<platform::SaveFileLibrary>(data_root_ / "saves", log_, durability);
  // Fire times are wall-clock seconds; the run's own clock advances them, so
  // a headless run at thousands of times real time still sees its notifications come due.
  platform::NotificationService::Clock clock = [this] { return wall_base_ + engine_.time().unscaled_clock; };
  platform::NotificationSettings settings = notification_settings_;
  settings.durability = durability;
  notifications_ = std::make_unique<platform::NotificationService>(
      data_root_ / platform::NotificationService::file_name, settings, clock, log_);
  notifications_->defer_stores(true);  // written once a frame, at its end
  // ... and, in the player's own folder, on a thread of its own, so that the
  // frame does not wait for the disk.
  if (!scratch) notifications_->write_in_background(true);
}

// ---------------------------------------------------------------- links

std::string PlatformHub::own_store_link() const {
  std::string base = config_.get_or("store.details_link", "");
  if (base.empty()) return {};
  return base + engine_.device().package_id;
}

std::string PlatformHub::other_game_link() const { return config_.get_or("store.other_game_link", ""); }

void PlatformHub::open_own_store_page() { open_link(own_store_link(), "store.details_link"); }

void PlatformHub::open_other_game_page() { open_link(other_game_link(), "store.other_game_link"); }

void PlatformHub::open_link(const std::string& url, const char* what) {
  if (url.empty()) {
    engine_.log().warning(std::string("no link to open: the setting ") + what + " is empty");
    return;
  }
  engine_.device().open_link(url);
}

std::shared_ptr<platform::WebRequest> PlatformHub::probe(std::function<void(const platform::WebResult&)> callback) {
  sync_network();
  return web_->get(config_.get_or("probe.url", ""), std::move(callback));
}

}  // namespace services
