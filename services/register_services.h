#pragma once
#include <string>
#include <utility>
#include <vector>

// The game services: what they register, what they add to each run and the
// session-script settings and expectations they serve.
namespace engine {
class Registry;
class Engine;
class ScriptCommands;
class ScriptContext;
}  // namespace engine

namespace services {

// The ad front and the other service behaviours.
void register_services(engine::Registry& registry);
// Adds the run's PlatformHub. In a session script (`script` not null) the
// data folder is a fresh temporary one and, when the start scene holds no
// ad front, one is made for the run (the script setting `ad_front: false`
// turns that off). `overrides` (--set key=value) apply to the settings
// before the hub opens anything, the data folder included.
void install_services(engine::Engine& engine, engine::ScriptContext* script /* null outside scripts */,
                      const std::vector<std::pair<std::string, std::string>>& overrides = {});
// At the end of a run of a session script: notes the run's data folder in
// the script, so that a `relaunch` reopens the application on the same data.
void keep_storage(engine::Engine& engine, engine::ScriptContext& script);
// ads:, store:, notifications:, config:, ad_front: settings; the ad: step;
// ads, setting, saved and notifications expectations (docs/session-scripts-services.md).
void add_services_script_commands(engine::ScriptCommands& commands);

}  // namespace services
