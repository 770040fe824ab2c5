#pragma once
// Session-script commands of the physics module:
//   teleport: {into: BehaviourClass}            the player into that behaviour's trigger volume
//   teleport: {object: ADDRESS, to: [x, y, z], euler: [x, y, z]}
//   tap: {object: ADDRESS}                      press and release on its collider through the view camera
//   expect: {transform: {object: A, position|local_position|euler|local_euler: [..], tolerance: 0.01}}
//   expect: {agent: {object: A, destination: [..], remaining: 3, stopped: true, has_path: true, tolerance: 0.05}}
// A teleport runs one frame afterwards so that trigger volumes see it; a tap
// runs two (the press, then the release).
namespace engine {

class ScriptCommands;

void add_physics_steps(ScriptCommands& commands);

}  // namespace engine
