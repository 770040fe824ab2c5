#include "engine/runtime/EngineModules.h"
#include "engine/script/ScriptContext.h"

namespace engine {

void add_presentation_script_commands(ScriptCommands&) {}

}  // namespace engine
