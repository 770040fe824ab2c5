#include "chapter/actors/Grandparent.h"

#include <cstdio>

#include "chapter/state/VariblesGlobal.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"

namespace chapter {

namespace {
constexpr float k_eye_height = 1.7f;      // the ray starts this far above the enemy's feet
constexpr float k_target_height = 0.8f;   // and aims this far above the player's position
constexpr float k_sight_range = 50;       // never seen further away
constexpr float k_near_range = 7;         // seen at any angle this close
constexpr float k_catch_range = 2;
constexpr float k_sight_memory = 1;       // seconds the seen flag outlives the last sighting
constexpr float k_search_seconds = 5;
constexpr float k_standstill_seconds = 6;
constexpr float k_still_distance = 0.01f;
constexpr float k_attack_seconds = 1;
constexpr float k_catch_seconds = 4;
constexpr float k_ad_before_end = 1;      // the interstitial is requested this long before the respawn
constexpr float k_camera_tilt = -45;      // degrees about the world z axis at the blow
}  // namespace

Grandparent::Grandparent(const Traits& traits, engine::Vec3& position_go, engine::Vec3& position_old)
    : sightAngle((game_mode(k_mode_classic).*traits.tuning).sight_angle),
      position_go_(position_go),
      position_old_(position_old),
      traits_(traits) {}

void Grandparent::set_animation(const char* name) {
  if (currentAnimation == name) return;
  currentAnimation = name;
  if (animator_) {
    for (const char* b : {k_die, k_search, k_idle, k_attack, k_walk}) animator_->set_bool(b, false);
    animator_->set_bool(name, true);
  }
  if (footsteps) footsteps->set_volume(currentAnimation == k_walk ? 1.0f : 0.0f);
}

void Grandparent::halt_at(engine::Vec3 p) {
  if (agent) {
    agent->stop();
    agent->reset_path();
    agent->warp(p);
    agent->set_destination(p);
  }
  object().set_position(p);
}

void Grandparent::set_destination(engine::Vec3 p) {
  if (!agent) return;
  // Planning a path costs a search of the mesh: only plan again when the
  // target moved or the agent was halted.
  if (agent->has_path() && !agent->stopped() && distance(agent->destination(), p) < 1e-4f) return;
  agent->set_destination(p);
}

void Grandparent::on_first_frame() {
  engine::Engine& e = engine();
  activeScene = e.scene_name();
  footsteps = object().get<engine::AudioSource>();
  animator_ = object().get_in_children<engine::Animator>(true);
  player = e.find("FPSController");
  catchCamera = e.find_including_inactive(traits_.catch_camera);
  agent = object().get<engine::NavAgent>();
  spawnPoint_ = e.find("SpawnPoint");
  physics_ = e.system<engine::PhysicsWorld>();
  if (!player) log().error(std::string(traits_.class_name) + " on " + object().name() +
                           ": no object \"FPSController\" in the scene");

  choose_first_target();

  if (catchCamera) {
    catchCameraPosition = catchCamera->local_position();
    catchCameraAngles = catchCamera->local_euler_angles();
    cameraBody_ = catchCamera->get<engine::RigidBody>();
    catchCamera->set_active(false);
  }

  const EnemyModeTuning& tuning = game_mode(VariblesGlobal::GameMode).*traits_.tuning;
  sightAngle = tuning.sight_angle;
  if (tuning.speed && agent) agent->speed = *tuning.speed;
}

void Grandparent::on_frame() {
  if (VariblesGlobal::PauseGame) halt_at(object().position());

  look_for_player();

  if (*traits_.seen_flag == 1) {
    lostSightTime += time().delta;
    if (lostSightTime > k_sight_memory) {
      *traits_.seen_flag = 0;
      if (player) position_go_ = player->position();
    }
  }

  answer_calls();

  switch (state) {
    case Walking:
      walk();
      break;
    case Searching:
      set_animation(k_search);
      searchTime -= time().delta;
      if (searchTime <= 0) {
        state = Walking;
        give_up();
      }
      break;
    case Stunned:
      halt_at(object().position());
      set_animation(k_die);
      stunTime -= time().delta;
      if (stunTime <= 0) state = Walking;
      break;
    case Catching:
      catching();
      break;
    case AfterCatch:
      after_catch();
      break;
    default:
      break;
  }

  engine::Vec3 here = object().position();
  if (distance(here, position_old_) < k_still_distance && state == Walking) {
    set_animation(k_idle);
    standstillTime += time().delta;
    if (standstillTime > k_standstill_seconds) {
      standstillTime = 0;
      give_up();
    }
  } else {
    standstillTime = 0;
  }
  position_old_ = here;
}

void Grandparent::look_for_player() {
  if (!player || !physics_) return;
  engine::Vec3 here = object().position();
  engine::Vec3 there = player->position();
  engine::Vec3 eye = here + engine::Vec3{0, k_eye_height, 0};
  engine::Vec3 aim = there + engine::Vec3{0, k_target_height, 0};
  engine::Vec3 flat{there.x - here.x, 0, there.z - here.z};
  float angle = engine::angle_between(object().forward(), flat);
  float dist = distance(here, there);

  // The cheap tests first: the ray is cast only when the rest allow a sighting.
  if (VariblesGlobal::PlayerHide != 0 || state == Stunned || !enemies_see_player(VariblesGlobal::GameMode)) return;
  if (dist > k_sight_range || !(angle < sightAngle || dist <= k_near_range)) return;
  engine::RayHit hit;
  if (!physics_->raycast(eye, (aim - eye).normalized(), &hit) || !hit.object ||
      !hit.object->compare_tag("PlayerHead"))
    return;

  *traits_.seen_flag = 1;
  lostSightTime = 0;
  searchTime = 0;
  position_go_ = there;
  if (dist <= k_catch_range && state != Catching && state != AfterCatch) state = Catching;
}

void Grandparent::catching() {
  VariblesGlobal::PlayerHide = 1;
  VariblesGlobal::BankaEnergyTime = 0;
  halt_at(object().position());
  if (catchCamera) catchCamera->set_active(true);
  set_animation(k_attack);
  attackTime -= time().delta;
  if (attackTime > 0) return;

  // The blow: the player drops what he holds, the screen bleeds and the
  // catch camera falls over.
  VariblesGlobal::ActionDropDown = 1;
  VariblesGlobal::tCanvasBlood = 1;
  VariblesGlobal::SelectObject.clear();
  if (catchCamera) {
    engine::Vec3 a = catchCamera->euler_angles();
    catchCamera->set_euler_angles({a.x, a.y, a.z + k_camera_tilt});
    if (cameraBody_) {
      cameraBody_->set_kinematic(false);
      cameraBody_->add_force(catchCamera->right() * VariblesGlobal::SpeedKick);
    }
  }
  attackTime = k_attack_seconds;
  state = AfterCatch;
  adRequested = 0;
  engine::Engine& e = engine();
  e.spawn("sound/kickSound");
  e.spawn("sound/deadman");
  laugh();
}

void Grandparent::after_catch() {
  catchTime -= time().delta;
  if (catchTime <= k_ad_before_end && adRequested == 0) {
    VariblesGlobal::ADcounter = 1;
    adRequested = 1;
    VariblesGlobal::ShowADinter = true;
  }
  if (catchTime <= 0) end_catch();
}

void Grandparent::end_catch() {
  engine::Engine& e = engine();
  VariblesGlobal::tCanvasUpDown = 0;
  VariblesGlobal::PlayerHide = 0;
  VariblesGlobal::Death += 1;
  if (!skullText_) {
    if (engine::SceneObject* label = e.find("IcoSkullText")) skullText_ = label->get<engine::Text>();
  }
  if (skullText_) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", VariblesGlobal::Death);
    skullText_->set_text(digits);
  } else {
    log().error(object().name() + ": no label \"IcoSkullText\" to count the catch on");
  }
  if (catchCamera) {
    if (cameraBody_) cameraBody_->set_kinematic(true);
    catchCamera->set_local_euler_angles(catchCameraAngles);
    catchCamera->set_local_position(catchCameraPosition);
  }
  catchTime = k_catch_seconds;
  VariblesGlobal::tCanvasBlood = 0;
  state = Walking;
  if (catchCamera) catchCamera->set_active(false);
  if (player) {
    if (!spawnPoint_) spawnPoint_ = e.find("SpawnPoint");
    auto* mover = player->get<engine::CharacterMover>();
    if (mover) mover->set_collider_enabled(false);
    if (spawnPoint_) player->set_position(spawnPoint_->position());
    if (mover) mover->set_collider_enabled(true);
  }
  halt_at(homePosition);
  if (VariblesGlobal::GameMode == k_mode_hard) {
    VariblesGlobal::BadEndNumber = traits_.bad_end_number;
    e.load_scene("gameover");
    after_game_over();
  }
}

void Grandparent::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("bullet")) return;
  if (state == Catching || state == AfterCatch) return;
  stunTime = traits_.stun_seconds;
  state = Stunned;
}

}  // namespace chapter
