#include "chapter/actors/Grandparent.h"

#include "chapter/actors/EnemyParts.h"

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
constexpr float k_sight_range = 50;       // never seen further away
constexpr float k_near_range = 7;         // seen at any angle this close
constexpr float k_catch_range = 2;
constexpr float k_sight_memory = 1;       // seconds the seen flag outlives the last sighting
constexpr float k_search_seconds = 5;
constexpr float k_attack_seconds = 1;
constexpr float k_catch_seconds = 4;
constexpr float k_ad_before_end = 1;      // the interstitial is requested this long before the respawn
}  // namespace

Grandparent::Grandparent(const Traits& traits, engine::Vec3& position_go, engine::Vec3& position_old)
    : EnemyState(k_attack_seconds, (game_mode(k_mode_classic).*traits.tuning).sight_angle),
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

void Grandparent::halt_at(engine::Vec3 p) { halt_enemy(object(), agent.get(), p); }

void Grandparent::set_destination(engine::Vec3 p) { steer(agent.get(), p); }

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

  const Standstill still =
      standstill(object().position(), position_old_, state == Walking, standstillTime, time().delta);
  if (still != Standstill::Moving) set_animation(k_idle);
  if (still == Standstill::GiveUp) give_up();
}

void Grandparent::look_for_player() {
  if (!player || !physics_) return;
  engine::Vec3 there = player->position();
  const SightLine line = sight_line(object(), *player);
  const float dist = line.distance;

  // The cheap tests first: the ray is cast only when the rest allow a sighting.
  if (VariblesGlobal::PlayerHide != 0 || state == Stunned || !enemies_see_player(VariblesGlobal::GameMode)) return;
  if (dist > k_sight_range || !(line.angle < sightAngle || dist <= k_near_range)) return;
  if (!ray_reaches_head(physics_, object().position(), there)) return;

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
  if (catchCamera) knock_over(*catchCamera, cameraBody_.get(), VariblesGlobal::SpeedKick);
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
  count_catch(e, skullText_, object());
  if (catchCamera) stand_up(*catchCamera, cameraBody_.get(), catchCameraPosition, catchCameraAngles);
  catchTime = k_catch_seconds;
  VariblesGlobal::tCanvasBlood = 0;
  state = Walking;
  if (catchCamera) catchCamera->set_active(false);
  if (player) {
    if (!spawnPoint_) spawnPoint_ = e.find("SpawnPoint");
    if (spawnPoint_) move_player(*player, spawnPoint_->position());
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
