#pragma once
// What the grandfather (HumanPa) and the grandmother (HumanMa) share: a
// character on the navigation mesh that looks for the player every frame,
// walks to where it saw him, searches there, catches him within 2 units
// (the view switches to its own catch camera, which is knocked over) and
// puts him back at "SpawnPoint" 5 s later; a stun-gun shot lays it down.
//
// The two classes differ in how they spend their time and in their numbers.
// Each derived class keeps its own class-wide target (PositionGo) and
// previous position (PositionOld), and answers the hooks below.
//
// States: 0 walking, 1 searching, 2 stunned, 3 catching, 4 after the catch.
#include <string>

#include "chapter/actors/EnemyState.h"
#include "chapter/state/GameModes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"

namespace engine {
class Animator;
class PhysicsWorld;
class RigidBody;
class SceneObject;
class Text;
}  // namespace engine

namespace chapter {

class Grandparent : public engine::Behaviour, public EnemyState {
 public:
  enum State : int { Walking = 0, Searching = 1, Stunned = 2, Catching = 3, AfterCatch = 4 };

  // Animation bool parameters.
  static constexpr const char* k_die = "die";
  static constexpr const char* k_search = "search";
  static constexpr const char* k_idle = "idle";
  static constexpr const char* k_attack = "attack";
  static constexpr const char* k_walk = "walk";

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Sets one of the five animation bools (the others false) unless it is the
  // current one; the footsteps sound only while walking.
  void set_animation(const char* name);
  // Stops the agent, drops its path, places it (and the object) at `p` and
  // makes `p` its destination.
  void halt_at(engine::Vec3 p);

  // Registers the enemy state (EnemyState, for scripts and tests) and the
  // names both classes look up.
  template <class D>
  static void describe_common(D& d) {
    describe_enemy_state(d);
    d.looks_up("FPSController")
        .looks_up("SpawnPoint")
        .looks_up("IcoSkullText")
        .looks_up_tag("PlayerHead")
        .spawns("sound/kickSound")
        .spawns("sound/deadman")
        .loads("gameover");
  }

  // The numbers and names in which the two differ.
  struct Traits {
    const char* class_name;         // for log lines
    const char* catch_camera;       // the catch camera's object name
    int* seen_flag;                 // VariblesGlobal::PaSee / MaSee
    float stun_seconds;
    EnemyModeTuning GameModeInfo::*tuning;  // which enemy's row of the mode table
    int bad_end_number;             // BadEndNumber written by a Hard-mode catch
  };
 protected:
  Grandparent(const Traits& traits, engine::Vec3& position_go, engine::Vec3& position_old);

  // First frame, after the shared look-ups: the first target, homePosition
  // and the first animation.
  virtual void choose_first_target() = 0;
  // A frame of state 0.
  virtual void walk() = 0;
  // Where to go when a search ends or after standing still for 6 s.
  virtual void give_up() = 0;
  // Called once per frame before the state step (the grandfather's calls).
  virtual void answer_calls() {}
  // The laugh after the blow.
  virtual void laugh() = 0;
  // After a Hard-mode catch has asked for "gameover".
  virtual void after_game_over() {}

  // Makes `p` the agent's destination (planned again only when it changed).
  void set_destination(engine::Vec3 p);

  engine::Vec3& position_go_;
  engine::Vec3& position_old_;

 private:
  void look_for_player();
  void catching();
  void after_catch();
  void end_catch();

  Traits traits_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::RigidBody> cameraBody_;
  engine::Ref<engine::SceneObject> spawnPoint_;
  engine::Ref<engine::Text> skullText_;
  engine::PhysicsWorld* physics_ = nullptr;
};

}  // namespace chapter
