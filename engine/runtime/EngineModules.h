#pragma once
// The engine's component modules, gathered in one place: what they register,
// the systems they add to a run, and the session-script commands they serve.
namespace engine {

class Registry;
class Engine;
class ScriptCommands;

void register_engine_components(Registry& registry);
void install_engine_systems(Engine& engine);
void add_engine_script_commands(ScriptCommands& commands);

// Physics, navigation, cameras and pointer presses on colliders.
void register_physics_module(Registry& registry);
void install_physics_module(Engine& engine);
void add_physics_script_commands(ScriptCommands& commands);

// Animation, audio, UI, renderers, lights, particles and the other scene parts.
void register_presentation_module(Registry& registry);
void install_presentation_module(Engine& engine);
void add_presentation_script_commands(ScriptCommands& commands);

}  // namespace engine
