#pragma once
// The game libraries that the application holds, each optional at build time.
namespace engine {
class Registry;
class Engine;
class ScriptCommands;
class ScriptContext;
}  // namespace engine

namespace app {

void register_game_modules(engine::Registry& registry);
void install_game_modules(engine::Engine& engine, engine::ScriptContext* script);
void add_game_script_commands(engine::ScriptCommands& commands);

}  // namespace app
