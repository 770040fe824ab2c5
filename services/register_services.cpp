/*
 * Connects the services to the engine: component types go into the registry, a PlatformHub goes
 * into the run, and the script commands go into the script's command set. For session scripts,
 * install_services and keep_storage form a loop. At the end of a run keep_storage notes the hub's
 * data folder and its holder in the script, and the next install_services with that script hands
 * both to the new hub, so data lasts across a relaunch.
 */
#include "services/register_services.h"

#include <cstdint>
#include <memory>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/script/ScriptContext.h"
#include "services/ads/AdController.h"
#include "services/ads/AdDataRotator.h"
#include "services/ads/AdManager.h"
#include "services/notifications/NotificationCont.h"
#include "services/notifications/androidnotifi.h"
#include "services/notifications/notificationcontroller.h"
#include "services/platform/PlatformHub.h"
#include "services/platform/TempDataFolder.h"
#include "services/settings/SettingsManager.h"
#include "services/script/ServiceScriptCommands.h"

namespace services {

namespace {

// A script that starts past the first scene still plays with the ad front
// that the first scene would have made.
void ensure_ad_front(engine::Engine& engine) {
  // Inactive objects count too, so a scene whose ad front is switched off does not get a second
  // one.
  if (engine.find_component<AdController>(/*include_inactive=*/true)) return;
  engine.create_object("AdController").add<AdController>();
  engine.log().info("The start scene holds no ad front: one was made for this run");
}

}  // namespace

void register_services(engine::Registry& registry) {
  registry.add<AdController>("AdController");
  registry.add<AdDataRotator>("AdDataRotator");
  registry.add<AdManager>("AdManager");
  registry.add<SettingsManager>("SettingsManager");
  registry.add<androidnotifi>("androidnotifi");
  registry.add<notificationcontroller>("notificationcontroller");
  registry.add<NotificationCont>("NotificationCont");
}

void keep_storage(engine::Engine& engine, engine::ScriptContext& script) {
  // The holder is stored beside the path because a temporary folder is deleted with the last owner
  // of its TempDataFolder; the path alone could outlast the files. Without a hub the script's
  // storage stays as it was.
  if (auto* hub = engine.system<PlatformHub>())
    script.storage = engine::ScriptContext::Storage{hub->data_folder(), hub->temporary_folder_holder()};
}

void install_services(engine::Engine& engine, engine::ScriptContext* script,
                      const std::vector<std::pair<std::string, std::string>>& overrides) {
  if (engine.system<PlatformHub>()) return;  // installed once per run
  PlatformHubOptions options;
  options.overrides = overrides;
  options.temporary_data_folder = script != nullptr;
  if (script && script->storage) {
    options.reopen_folder = script->storage->folder;
    // This cast is unchecked: it relies on keep_storage having stored a TempDataFolder holder. The
    // result shares ownership, and it is null when the earlier folder was a configured one.
    options.reopen_holder = std::static_pointer_cast<TempDataFolder>(script->storage->holder);
  }
  // The simulator's seed follows the run's seed; a copy of the run's
  // generator gives it without taking a number from the game.
  std::mt19937_64 copy = engine.random().generator();
  // Keeps the low 32 bits of one 64-bit draw: 0x1122334455667788 would give the seed 0x55667788.
  options.ad_seed = static_cast<std::uint32_t>(copy());
  // Passed as a hook because the contents of the start scene are not known yet; the ad_front
  // setting can still clear it until that scene has loaded.
  if (script) options.first_scene_loaded = ensure_ad_front;
  engine.add_system(std::make_unique<PlatformHub>(engine, std::move(options)));
}

void add_services_script_commands(engine::ScriptCommands& commands) {
  add_ad_script_commands(commands);
  add_store_script_commands(commands);
  add_notification_script_commands(commands);
  add_web_script_commands(commands);
}

}  // namespace services
