#include "engine/runtime/EngineModules.h"

namespace engine {

// Filled in as the presentation components arrive.
void register_presentation_module(Registry&) {}
void install_presentation_module(Engine&) {}
void add_presentation_script_commands(ScriptCommands&) {}

}  // namespace engine
