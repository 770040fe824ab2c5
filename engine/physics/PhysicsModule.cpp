#include "engine/runtime/EngineModules.h"

namespace engine {

// Filled in as the physics components arrive.
void register_physics_module(Registry&) {}
void install_physics_module(Engine&) {}
void add_physics_script_commands(ScriptCommands&) {}

}  // namespace engine
