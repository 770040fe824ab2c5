/*
 * Connects physics to the rest of the engine: it registers the component types under fixed names,
 * adds the world as an engine system and passes the script commands on.
 */
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/Camera.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScriptCommands.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/EngineModules.h"

namespace engine {

void register_physics_module(Registry& registry) {
  registry.add<Collider>("Collider");
  registry.add<RigidBody>("RigidBody");
  registry.add<CharacterMover>("CharacterMover");
  registry.add<Camera>("Camera");
}

void install_physics_module(Engine& engine) {
  // Installing again keeps the world already there, with the colliders, bodies and cameras
  // registered in it.
  if (!engine.system<PhysicsWorld>()) engine.add_system(std::make_unique<PhysicsWorld>(engine));
}

void add_physics_script_commands(ScriptCommands& commands) { add_physics_steps(commands); }

}  // namespace engine
