#include "chapter/actors/EnemyParts.h"

#include <cstdio>
#include <string>

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"

namespace chapter {

namespace {
constexpr float k_eye_height = 1.7f;     // the ray starts this far above the enemy's feet
constexpr float k_target_height = 0.8f;  // and aims this far above the player's position
constexpr float k_camera_tilt = -45;     // degrees about the world z axis at the blow
constexpr float k_standstill_seconds = 6;
constexpr float k_still_distance = 0.01f;
}  // namespace

Standstill standstill(engine::Vec3 here, engine::Vec3& previous, bool walking, float& standstillTime, float dt) {
  Standstill result = Standstill::Moving;
  if (distance(here, previous) < k_still_distance && walking) {
    result = Standstill::Standing;
    standstillTime += dt;
    if (standstillTime > k_standstill_seconds) {
      standstillTime = 0;
      result = Standstill::GiveUp;
    }
  } else {
    standstillTime = 0;
  }
  previous = here;
  return result;
}

void halt_enemy(engine::SceneObject& self, engine::NavAgent* agent, engine::Vec3 p) {
  if (agent) {
    agent->stop();
    agent->reset_path();
    agent->warp(p);
    agent->set_destination(p);
  }
  self.set_position(p);
}

void steer(engine::NavAgent* agent, engine::Vec3 p) {
  // While the enemies are held (the chapter's opening fly-over), no step
  // sends one anywhere: each stands where the hold put it, though it still
  // looks and counts.
  if (!agent || VariblesGlobal::PauseGame) return;
  if (agent->has_path() && !agent->stopped() && distance(agent->destination(), p) < 1e-4f) return;
  agent->set_destination(p);
}

SightLine sight_line(const engine::SceneObject& self, const engine::SceneObject& player) {
  engine::Vec3 here = self.position();
  engine::Vec3 there = player.position();
  engine::Vec3 flat{there.x - here.x, 0, there.z - here.z};
  return {distance(here, there), engine::angle_between(self.forward(), flat)};
}

bool ray_reaches_head(engine::PhysicsWorld* physics, engine::Vec3 enemy, engine::Vec3 player) {
  if (!physics) return false;
  engine::Vec3 eye = enemy + engine::Vec3{0, k_eye_height, 0};
  engine::Vec3 aim = player + engine::Vec3{0, k_target_height, 0};
  engine::RayHit hit;
  // Trigger volumes (zones, hints, the enemies' own volumes) are not seen
  // through or stopped at: only solid things hide the player.
  return physics->raycast(eye, (aim - eye).normalized(), &hit, engine::k_ray_unlimited, physics->settings().ray_layers,
                          engine::TriggerHits::Ignore) &&
         hit.object && hit.object->compare_tag("PlayerHead");
}

void knock_over(engine::SceneObject& camera, engine::RigidBody* body, float force) {
  engine::Vec3 a = camera.euler_angles();
  camera.set_euler_angles({a.x, a.y, a.z + k_camera_tilt});
  if (body) {
    body->set_kinematic(false);
    body->add_force(camera.right() * force);
  }
}

void stand_up(engine::SceneObject& camera, engine::RigidBody* body, engine::Vec3 local_position,
              engine::Vec3 local_angles) {
  if (body) body->set_kinematic(true);
  camera.set_local_euler_angles(local_angles);
  camera.set_local_position(local_position);
}

void count_catch(engine::Engine& engine, engine::Ref<engine::Text>& label, const engine::SceneObject& by) {
  VariblesGlobal::Death += 1;
  if (!label) {
    if (engine::SceneObject* o = engine.find("IcoSkullText")) label = o->get<engine::Text>();
  }
  if (!label) {
    engine.log().error(by.name() + ": no label \"IcoSkullText\" to count the catch on");
    return;
  }
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", VariblesGlobal::Death);
  label->set_text(digits);
}

void move_player(engine::SceneObject& player, engine::Vec3 p) {
  auto* mover = player.get<engine::CharacterMover>();
  if (mover) mover->set_collider_enabled(false);
  player.set_position(p);
  if (mover) mover->set_collider_enabled(true);
}

}  // namespace chapter
