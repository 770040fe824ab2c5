#pragma once
// The grandparents' dog. It runs on the navigation mesh after the
// grandfather until he has reached his place in the grounds
// (game2_PosGrandPA), then guards points of its own ("DogPos0".."DogPos3";
// the last two only once the dark door "doorKeyDark" is open). It sees the
// player like the grandparents, but in a wider angle (or within 12 units)
// and remembers him for 4 s; within 2 it catches him. Meat lying within 7
// units makes it walk to the meat and eat for 60 s, blind to the player;
// then the meat is back where it lay at the level's start. A stun-gun shot
// lays it down for 5 s.
//
// A catch asks for an interstitial every second time, counting together
// with the grandparents' catches. While the dark door is locked it sends the
// player back to the start of the chapter ("chapt2"), afterwards to
// "SpawnPoint"; it never ends a Hard-mode game.
//
// States: 0 running, 1 waiting, 2 stunned, 3 catching, 4 after the catch,
// 5 eating.
//
// The frame, the sight, the stun and the catch are those of every enemy
// (Enemy); this class adds the dog's running and guarding, its eating, its
// bite, its ad count and where a catch sends the player.
#include <array>

#include "chapter/actors/Enemy.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

class Door;

class DogGrandpa : public chapter::Enemy {
 public:
  enum State : int { Running = 0, Waiting = 1, Eating = 5 };

  inline static engine::Vec3 PositionGo{};   // where the dog is running to
  inline static engine::Vec3 PositionOld{};  // its position in the previous frame

  // player, catchCamera ("CameraDogPA"), footsteps, the catch camera's
  // placement, homePosition, agent, the state and its timers: EnemyState.
  engine::Ref<engine::SceneObject> grandfather;  // "GrandPA"
  engine::Ref<engine::SceneObject> meatObject;   // "gm_meat"
  engine::Ref<engine::SceneObject> darkDoor;     // "doorKeyDark"
  std::array<engine::Vec3, 4> guardPoints{};     // "DogPos0".."DogPos3" on the first frame
  float eatTime = 0;

  DogGrandpa();

  void on_first_frame() override;
  // The enemy's frame, then the meat nearby.
  void on_frame() override;
  static void describe(engine::Describe<DogGrandpa>& d);

  // Sets one of the five bools (the others false) unless it is the current
  // request; any other name ("walk", "die") leaves all five false. The
  // footsteps sound while running.
  void set_animation(const char* name) override;
  bool dark_door_locked() const;

 private:
  // Blind while eating; a sighting makes it run.
  void look_for_player() override;
  void step() override;
  void give_up() override { choose_next_target(); }
  void catching() override;
  void ask_for_ad() override;
  void end_catch() override;
  void choose_next_target();
  void eating();
  void watch_meat();

  engine::Ref<Door> darkDoorLock_;
};
