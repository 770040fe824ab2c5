/*
 * Gives Enemy the grandparents' walking and searching, their blow and the outcome of a catch. The
 * traits carry what differs between them, including a member pointer that picks their tuning out
 * of the current game mode. Enemy's frame calls step, catching, ask_for_ad and end_catch as
 * `state` changes.
 */
#include "chapter/actors/Grandparent.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"

namespace chapter {

namespace {
constexpr float k_near_range = 7;     // seen at any angle this close
constexpr float k_sight_memory = 1;   // seconds the seen flag outlives the last sighting
constexpr float k_attack_seconds = 1;

Enemy::Traits enemy_traits(const Grandparent::Traits& t) {
  return {t.class_name,    t.catch_camera,   t.seen_flag,      k_sight_memory,      k_near_range,
          k_attack_seconds, t.stun_seconds, Grandparent::k_idle, Grandparent::k_die};
}
}  // namespace

// The classic sight angle is only a starting value; on_first_frame replaces it with the current
// mode's.
Grandparent::Grandparent(const Traits& traits, engine::Vec3& position_go, engine::Vec3& position_old)
    : Enemy(enemy_traits(traits), (game_mode(k_mode_classic).*traits.tuning).sight_angle, position_go, position_old),
      traits_(traits) {}

void Grandparent::set_animation(const char* name) {
  if (currentAnimation == name) return;
  currentAnimation = name;
  if (animator_) {
    // All bools are cleared before one is set, so two animations are never requested together.
    for (const char* b : {k_die, k_search, k_idle, k_attack, k_walk}) animator_->set_bool(b, false);
    animator_->set_bool(name, true);
  }
  if (footsteps) footsteps->set_volume(currentAnimation == k_walk ? 1.0f : 0.0f);
}

void Grandparent::on_first_frame() {
  find_parts();
  choose_first_target();
  take_catch_camera();

  const EnemyModeTuning& tuning = game_mode(VariblesGlobal::GameMode).*traits_.tuning;
  sightAngle = tuning.sight_angle;
  // Without a tuned speed the agent keeps its own.
  if (tuning.speed && agent) agent->speed = *tuning.speed;
}

void Grandparent::step() {
  switch (state) {
    case Walking:
      walk();
      break;
    case Searching:
      set_animation(k_search);
      // A sighting sets searchTime to 0 earlier in the frame, so the search ends in this very
      // step.
      searchTime -= time().delta;
      if (searchTime <= 0) {
        state = Walking;
        give_up();
      }
      break;
    default:
      break;
  }
}

void Grandparent::catching() {
  hold_player();
  set_animation(k_attack);
  attackTime -= time().delta;
  if (attackTime > 0) return;

  // The blow: the player drops what he holds, the screen bleeds and the
  // catch camera falls over.
  VariblesGlobal::tCanvasBlood = 1;
  strike(VariblesGlobal::SpeedKick);
  engine::Engine& e = engine();
  e.spawn("sound/kickSound");
  e.spawn("sound/deadman");
  laugh();
}

void Grandparent::ask_for_ad() {
  VariblesGlobal::ADcounter = 1;
  // Stops after_catch from asking again during the catch's last second.
  adRequested = 1;
  VariblesGlobal::ShowADinter = true;
}

void Grandparent::end_catch() {
  release_player(Walking);
  return_player();
  // The catch is already counted and the player released before the scene changes.
  if (VariblesGlobal::GameMode == k_mode_hard) {
    VariblesGlobal::BadEndNumber = traits_.bad_end_number;
    engine().load_scene("gameover");
    after_game_over();
  }
}

}  // namespace chapter
