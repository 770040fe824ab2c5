#pragma once
#include <string>
#include <utility>
#include <vector>

// The game libraries that the application holds, each optional at build time.
namespace engine {
class Registry;
class Engine;
class ScriptCommands;
class ScriptContext;
}  // namespace engine

namespace app {

void register_game_modules(engine::Registry& registry);
// Settings given on the command line (--set key=value), over the settings
// file and the environment.
using SettingOverrides = std::vector<std::pair<std::string, std::string>>;

void install_game_modules(engine::Engine& engine, engine::ScriptContext* script, const SettingOverrides& overrides);
// When a run of a session script ends: keeps what the next run of a
// relaunch needs (the data folder).
void end_game_modules(engine::Engine& engine, engine::ScriptContext& script);
void add_game_script_commands(engine::ScriptCommands& commands);

}  // namespace app
