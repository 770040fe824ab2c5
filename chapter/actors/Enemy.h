#pragma once
// What every enemy of the chapter game does: the grandfather and the
// grandmother (Grandparent) and their dog (DogGrandpa), around the state
// record they share (EnemyState).
//
// Every frame an enemy is held where it stands while the game pauses, looks
// for the player, forgets where it saw him a while after the last sighting,
// runs its state, and gives up its way once it has stood still for 6 s while
// walking. A stun-gun shot (a collider tagged "bullet" entering its volume)
// lays it down, unless it is catching. Within 2 units of a sighting it
// catches the player: he is held under the enemy's own catch camera, which
// the blow knocks over; 4 s later (an interstitial asked for a second
// before) the camera stands up again, the skull counter counts the catch,
// and the player is put back at "SpawnPoint" while the enemy goes home.
//
// States 2 (stunned), 3 (catching) and 4 (after the catch) are the same for
// every enemy. State 0 is its walk: the state the standstill rule watches
// and a stun ends in. The others are its own.
#include "chapter/actors/EnemyParts.h"
#include "chapter/actors/EnemyState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace chapter {

class Enemy : public engine::Behaviour, public EnemyState {
 public:
  enum SharedState : int { Stunned = 2, Catching = 3, AfterCatch = 4 };
  static constexpr int k_walk_state = 0;

  // The numbers and names in which the enemies differ in what they share.
  struct Traits {
    const char* class_name;         // for log lines
    const char* catch_camera;       // the catch camera's object name
    int* seen_flag;                 // VariblesGlobal::PaSee, MaSee or DogSee
    float sight_memory;             // seconds the flag outlives the last sighting
    float near_range;               // seen at any angle this close
    float attack_seconds;           // from the catch to the blow
    float stun_seconds;
    const char* idle_animation;     // requested while it stands still
    const char* stunned_animation;  // requested while it lies stunned
  };

  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Requests one of the enemy's animation bools.
  virtual void set_animation(const char* name) = 0;
  // Stops the agent, drops its path, places it (and the object) at `p` and
  // makes `p` its destination.
  void halt_at(engine::Vec3 p);

 protected:
  // `position_go` and `position_old` are the enemy class's own class-wide
  // target and previous position.
  Enemy(const Traits& traits, float sight_angle, engine::Vec3& position_go, engine::Vec3& position_old);

  // First frame, in the enemy's own order: the active scene, the footsteps
  // and animator on its object, the player (an error without him), the
  // catch camera, the agent, "SpawnPoint" and the physics.
  void find_parts();
  // Keeps the catch camera's local placement and switches it off; false
  // without a catch camera.
  bool take_catch_camera();

  // Looks for the player (sighted, then seen); the dog adds to it.
  virtual void look_for_player();
  // Called once per frame before the state step (the grandfather's calls).
  virtual void answer_calls() {}
  // A frame of one of the enemy's own states.
  virtual void step() = 0;
  // Where to go after standing still for 6 s.
  virtual void give_up() = 0;
  // A frame of state 3: hold_player, then at the end of the attack time the
  // blow (strike).
  virtual void catching() = 0;
  // A second before the end of the catch: the interstitial request.
  virtual void ask_for_ad() = 0;
  // The end of the catch: release_player, then return_player (or not).
  virtual void end_catch() = 0;

  // The player within sight, unless the enemy is stunned, he hides or the
  // mode blinds the enemies: within 50 units, in the enemy's sight angle or
  // within its near range, and with the ray reaching his head.
  bool sighted(SightLine& line) const;
  // A sighting: the seen flag up and its memory renewed, the search over,
  // the target where the player stands; within 2 units a catch begins
  // (true then).
  bool seen(const SightLine& line);

  // The catch's hold: the player hidden and his energy drink over, the enemy
  // halted, the catch camera on.
  void hold_player();
  // The blow: the player drops what he holds, the catch camera is knocked
  // over with `force`, and the catch goes on for 4 s.
  void strike(float force);
  // The end of a catch: the view stands up again from the catch camera,
  // the catch is counted, and the enemy goes on in `next_state`.
  void release_player(int next_state);
  // The player put back at "SpawnPoint", the enemy halted at home.
  void return_player();

  // Makes `p` the agent's destination (planned again only when it changed).
  void set_destination(engine::Vec3 p);

  engine::Vec3& position_go_;
  engine::Vec3& position_old_;
  engine::Ref<engine::Animator> animator_;

 private:
  void after_catch();

  Traits traits_;
  engine::Ref<engine::RigidBody> cameraBody_;
  engine::Ref<engine::SceneObject> spawnPoint_;
  engine::Ref<engine::Text> skullText_;
  engine::PhysicsWorld* physics_ = nullptr;
};

}  // namespace chapter
