#pragma once
// The navigation module: agents, the navigation system, and the script's
// agent expectation. Installed before physics, so that agents have moved
// when the physics world brings trigger volumes up to date.
namespace engine {

class Registry;
class Engine;
class ScriptCommands;

void register_nav_module(Registry& registry);
void install_nav_module(Engine& engine);
void add_nav_script_commands(ScriptCommands& commands);
// The walk_to step (WalkToStep.cpp).
void add_walk_to_step(ScriptCommands& commands);

}  // namespace engine
