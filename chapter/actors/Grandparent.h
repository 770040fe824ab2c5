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
//
// The frame, the sight, the stun and the catch are those of every enemy
// (Enemy); this class adds the grandparents' animations, their search, the
// catch's blow and laugh, and the Hard-mode ending.
#include "chapter/actors/Enemy.h"
#include "chapter/state/GameModes.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace chapter {

class Grandparent : public Enemy {
 public:
  enum State : int { Walking = 0, Searching = 1 };

  // Animation bool parameters.
  static constexpr const char* k_die = "die";
  static constexpr const char* k_search = "search";
  static constexpr const char* k_idle = "idle";
  static constexpr const char* k_attack = "attack";
  static constexpr const char* k_walk = "walk";

  void on_first_frame() override;

  // Sets one of the five animation bools (the others false) unless it is the
  // current one; the footsteps sound only while walking.
  void set_animation(const char* name) override;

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
  // The laugh after the blow.
  virtual void laugh() = 0;
  // After a Hard-mode catch has asked for "gameover".
  virtual void after_game_over() {}

 private:
  void step() override;
  void catching() override;
  void ask_for_ad() override;
  void end_catch() override;

  Traits traits_;
};

}  // namespace chapter
