/*
 * Runs an enemy's frame as a fixed sequence: pause hold, sight, forgetting, one state step, then
 * the standstill check. The steps pass work on through `state`, the timers in EnemyState and the
 * target position shared by the enemy class, while virtual calls let a subclass fill in its own
 * part. A catch moves from seen through catching, strike and after_catch to end_catch. find_parts
 * has to come before take_catch_camera and the first sighting, because both give up while their
 * references are empty.
 */
#include "chapter/actors/Enemy.h"

#include <string>

#include "chapter/actors/EnemyParts.h"
#include "chapter/state/GameModes.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"

namespace chapter {

namespace {
constexpr float k_sight_range = 50;   // never seen further away
constexpr float k_catch_range = 2;
// Matches the initial catchTime in EnemyState, which times the first catch; later ones use this
// value.
constexpr float k_catch_seconds = 4;
constexpr float k_ad_before_end = 1;  // the interstitial is requested this long before the respawn
}  // namespace

Enemy::Enemy(const Traits& traits, float sight_angle, engine::Vec3& position_go, engine::Vec3& position_old)
    : EnemyState(traits.attack_seconds, sight_angle),
      position_go_(position_go),
      position_old_(position_old),
      traits_(traits) {}

void Enemy::halt_at(engine::Vec3 p) { halt_enemy(object(), agent.get(), p); }

void Enemy::set_destination(engine::Vec3 p) { steer(agent.get(), p); }

void Enemy::find_parts() {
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
}

// Must run before the first strike, since release_player restores the camera to the placement
// stored here.
bool Enemy::take_catch_camera() {
  if (!catchCamera) return false;
  catchCameraPosition = catchCamera->local_position();
  catchCameraAngles = catchCamera->local_euler_angles();
  cameraBody_ = catchCamera->get<engine::RigidBody>();
  catchCamera->set_active(false);
  return true;
}

void Enemy::on_frame() {
  const float dt = time().delta;
  // Only movement is held: sight, timers and the state step still run, and steer ignores new
  // destinations meanwhile.
  if (VariblesGlobal::PauseGame) halt_at(object().position());

  look_for_player();

  if (*traits_.seen_flag == 1) {
    lostSightTime += dt;
    if (lostSightTime > traits_.sight_memory) {
      *traits_.seen_flag = 0;
      // The target becomes where the player stands when the memory runs out, not where he was last
      // seen. With a memory of 1 s, that is his position just over a second after the last
      // sighting.
      if (player) position_go_ = player->position();
    }
  }

  answer_calls();

  switch (state) {
    case Stunned:
      halt_at(object().position());
      set_animation(traits_.stunned_animation);
      stunTime -= dt;
      if (stunTime <= 0) state = k_walk_state;
      break;
    case Catching:
      catching();
      break;
    case AfterCatch:
      after_catch();
      break;
    default:
      step();
      break;
  }

  // Called in every state because it also updates position_old_; `state` is read after the step,
  // so a change made there counts at once.
  const Standstill still =
      standstill(object().position(), position_old_, state == k_walk_state, standstillTime, dt);
  if (still != Standstill::Moving) set_animation(traits_.idle_animation);
  if (still == Standstill::GiveUp) give_up();
}

void Enemy::look_for_player() {
  SightLine line{};
  if (sighted(line)) seen(line);
}

bool Enemy::sighted(SightLine& line) const {
  if (!player || !physics_) return false;
  // The cheap tests first: the ray is cast only when the rest allow a sighting.
  if (VariblesGlobal::PlayerHide != 0 || state == Stunned || !enemies_see_player(VariblesGlobal::GameMode))
    return false;
  line = sight_line(object(), *player);
  // With a near range of 7, a player 6 units behind passes, one at 20 must be inside the sight
  // angle, and one at 51 fails.
  if (line.distance > k_sight_range || !(line.angle < sightAngle || line.distance <= traits_.near_range)) return false;
  return ray_reaches_head(physics_, object().position(), player->position());
}

// Needs a non-null player, which sighted has checked. A catch begun here reaches catching() in the
// same frame.
bool Enemy::seen(const SightLine& line) {
  *traits_.seen_flag = 1;
  lostSightTime = 0;
  searchTime = 0;
  position_go_ = player->position();
  if (line.distance > k_catch_range || state == Catching || state == AfterCatch) return false;
  state = Catching;
  return true;
}

void Enemy::hold_player() {
  // Repeated each frame of the hold; it also makes sighted fail, so no enemy using that test
  // starts another catch.
  VariblesGlobal::PlayerHide = 1;
  VariblesGlobal::BankaEnergyTime = 0;
  halt_at(object().position());
  if (catchCamera) catchCamera->set_active(true);
}

void Enemy::strike(float force) {
  VariblesGlobal::ActionDropDown = 1;
  VariblesGlobal::SelectObject.clear();
  if (catchCamera) knock_over(*catchCamera, cameraBody_.get(), force);
  // Reloaded here so that the next catch has its full wind-up.
  attackTime = traits_.attack_seconds;
  state = AfterCatch;
  adRequested = 0;
}

void Enemy::after_catch() {
  catchTime -= time().delta;
  // Tested before the end, so a long frame taking catchTime from 1.5 to -0.1 still asks for the ad
  // first.
  if (catchTime <= k_ad_before_end && adRequested == 0) ask_for_ad();
  if (catchTime <= 0) end_catch();
}

void Enemy::release_player(int next_state) {
  VariblesGlobal::tCanvasUpDown = 0;
  VariblesGlobal::PlayerHide = 0;
  count_catch(engine(), skullText_, object());
  if (catchCamera) stand_up(*catchCamera, cameraBody_.get(), catchCameraPosition, catchCameraAngles);
  catchTime = k_catch_seconds;
  VariblesGlobal::tCanvasBlood = 0;
  state = next_state;
  if (catchCamera) catchCamera->set_active(false);
}

void Enemy::return_player() {
  if (player) {
    if (!spawnPoint_) spawnPoint_ = engine().find("SpawnPoint");
    if (spawnPoint_) move_player(*player, spawnPoint_->position());
  }
  halt_at(homePosition);
}

void Enemy::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("bullet")) return;
  // A stun here would leave the catch without release_player, with the player still hidden.
  if (state == Catching || state == AfterCatch) return;
  // Set, not added: another hit while stunned restarts the time.
  stunTime = traits_.stun_seconds;
  state = Stunned;
}

}  // namespace chapter
