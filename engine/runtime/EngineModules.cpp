#include "engine/runtime/EngineModules.h"

#include "engine/nav/NavModule.h"
#include "engine/script/Invariants.h"

namespace engine {

void register_engine_components(Registry& registry) {
  register_nav_module(registry);
  register_physics_module(registry);
  register_presentation_module(registry);
}

void install_engine_systems(Engine& engine) {
  // Agents move first, so that the physics world sees where they went when
  // it brings trigger volumes up to date in the same phase.
  install_nav_module(engine);
  install_physics_module(engine);
  install_presentation_module(engine);
}

void add_engine_script_commands(ScriptCommands& commands) {
  add_nav_script_commands(commands);
  add_physics_script_commands(commands);
  add_presentation_script_commands(commands);
  add_invariants_setting(commands);
}

}  // namespace engine
