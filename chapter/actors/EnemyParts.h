#pragma once
// The pieces the chapter game's enemies (the grandparents and the dog) are
// made of: halting and steering a navigation agent, the line of sight to the
// player's head, the catch camera that is knocked over and stood up again,
// the catch counted on the HUD and the player put back somewhere.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class NavAgent;
class PhysicsWorld;
class RigidBody;
class SceneObject;
class Text;
}  // namespace engine

namespace chapter {

// Stops the agent, drops its path, places it (and `self`) at `p` and makes
// `p` its destination. The enemy walks again when given a new destination.
void halt_enemy(engine::SceneObject& self, engine::NavAgent* agent, engine::Vec3 p);

// Makes `p` the agent's destination, planning again only when it changed or
// the agent was halted (a plan costs a search of the mesh). Nothing is
// steered while VariblesGlobal::PauseGame holds the enemies.
void steer(engine::NavAgent* agent, engine::Vec3 p);

// Where the player stands as an enemy sees him.
struct SightLine {
  float distance;  // straight-line distance between the two positions
  float angle;     // degrees between the enemy's facing and the flat direction to the player
};
SightLine sight_line(const engine::SceneObject& self, const engine::SceneObject& player);

// The ray from 1.7 above the enemy's feet towards 0.8 above the player's
// position, without a length limit, first hits something tagged "PlayerHead";
// trigger volumes do not stop it.
bool ray_reaches_head(engine::PhysicsWorld* physics, engine::Vec3 enemy, engine::Vec3 player);

// The blow: the catch camera tilts by -45 degrees about the world z axis and
// its rigid body, made dynamic, is pushed along the camera's right by `force`.
void knock_over(engine::SceneObject& camera, engine::RigidBody* body, float force);

// The catch camera made kinematic again and put back at its local placement.
void stand_up(engine::SceneObject& camera, engine::RigidBody* body, engine::Vec3 local_position,
              engine::Vec3 local_angles);

// Death plus one, written as decimal text into the label "IcoSkullText"
// (looked up the first time into `label`); a level without it is logged.
void count_catch(engine::Engine& engine, engine::Ref<engine::Text>& label, const engine::SceneObject& by);

// The standstill rule of an enemy that should be walking: each frame in which
// it moved less than 0.01 since the previous one (`previous`) and is
// `walking`, `standstillTime` grows by `dt`; past 6 s it starts again from 0
// and the answer is GiveUp. Any other frame clears it (Moving). `previous`
// then becomes `here`.
enum class Standstill { Moving, Standing, GiveUp };
Standstill standstill(engine::Vec3 here, engine::Vec3& previous, bool walking, float& standstillTime, float dt);

// Puts the player at `p`: his character mover's collider is switched off for
// the move, so that it does not sweep him there.
void move_player(engine::SceneObject& player, engine::Vec3 p);

}  // namespace chapter
