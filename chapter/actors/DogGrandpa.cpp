/*
 * Moves the dog between its guard points and the grandfather, lets meat distract it and plays out
 * its catch of the player. step() works on `state`: Running heads for PositionGo, Waiting runs
 * down searchTime and then picks a new target, Eating runs down eatTime. After the base class has
 * had its frame, watch_meat() may switch the dog to Eating. The dark door decides both how far the
 * dog roams and how a catch ends.
 */
#include "chapter/actors/DogGrandpa.h"

#include "chapter/actors/DogAnimation.h"
#include "chapter/actors/EnemyParts.h"
#include "chapter/items/Door.h"
#include "chapter/state/GameModes.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
constexpr const char* k_guard_names[4] = {"DogPos0", "DogPos1", "DogPos2", "DogPos3"};
constexpr const char* k_attack_sound = "sound/soundDogAttack";
constexpr const char* k_restart_scene = "chapt2";

constexpr float k_start_speed = 3.6f;
constexpr float k_chase_speed = 9;
constexpr float k_eat_speed = 3;
constexpr float k_arrive_radius = 2.5f;
constexpr float k_guard_wait = 5;
constexpr float k_default_sight_angle = 210;  // until the first frame reads the mode's
constexpr float k_kick_force = 40;
constexpr float k_meat_range = 7;
constexpr float k_eat_seconds = 60;
constexpr float k_eat_radius = 2;       // close enough to the meat to eat
constexpr float k_notice_range = 10;    // the player hears of it within this

const chapter::Enemy::Traits k_traits{
    "DogGrandpa",
    "CameraDogPA",
    &VariblesGlobal::DogSee,
    4,     // seconds DogSee outlives the last sighting
    12,    // seen at any angle this close
    1.5f,  // from the catch to the bite
    5,     // stunned
    chapter::k_dog_idle,
    chapter::k_dog_stunned,
};
}  // namespace

DogGrandpa::DogGrandpa() : Enemy(k_traits, k_default_sight_angle, PositionGo, PositionOld) {}

void DogGrandpa::describe(engine::Describe<DogGrandpa>& d) {
  chapter::describe_enemy_state(d);
  d.NS_RECORD(PositionGo)
      .NS_RECORD(PositionOld)
      .NS_STATE(grandfather)
      .NS_STATE(meatObject)
      .NS_STATE(darkDoor)
      .NS_STATE(eatTime)
      .looks_up("DogPos0")
      .looks_up("DogPos1")
      .looks_up("DogPos2")
      .looks_up("DogPos3")
      .looks_up("doorKeyDark")
      .looks_up("GrandPA")
      .looks_up("FPSController")
      .looks_up("CameraDogPA")
      .looks_up("gm_meat")
      .looks_up("SpawnPoint")
      .looks_up("IcoSkullText")
      .looks_up("Canvas")
      .looks_up_tag("PlayerHead")
      .spawns(k_attack_sound)
      .spawns("sound/deadman")
      .spawns(chapter::k_infobox_template)
      .spawns(chapter::k_load_panel_template)
      .loads(k_restart_scene);
}

void DogGrandpa::set_animation(const char* name) {
  chapter::set_dog_animation(animator_.get(), footsteps.get(), currentAnimation, name);
}

// Also false when no door was found at the start: the dog then has all four guard points, and a
// catch returns the player instead of restarting the chapter.
bool DogGrandpa::dark_door_locked() const { return darkDoorLock_ && darkDoorLock_->Lock; }

void DogGrandpa::on_first_frame() {
  engine::Engine& e = engine();
  eatTime = 0;
  // The positions are copied because the guard point objects themselves are destroyed further
  // down.
  for (std::size_t i = 0; i < guardPoints.size(); ++i) {
    if (engine::SceneObject* p = e.find(k_guard_names[i])) guardPoints[i] = p->position();
    else log().error("DogGrandpa on " + object().name() + ": no guard point \"" + k_guard_names[i] + "\" in the scene");
  }
  darkDoor = e.find("doorKeyDark");
  if (darkDoor) darkDoorLock_ = darkDoor->get<Door>();
  if (!darkDoorLock_) log().error("DogGrandpa on " + object().name() + ": no door \"doorKeyDark\" with a Door behaviour");
  grandfather = e.find("GrandPA");
  find_parts();
  if (agent) agent->speed = k_start_speed;

  if (grandfather) PositionGo = grandfather->position();
  homePosition = object().position();
  // This name is none of the five bools, so the figure starts with all of them false and silent
  // footsteps until step() asks for a real one.
  set_animation("walk");

  if (!take_catch_camera())
    log().error("DogGrandpa on " + object().name() + ": no catch camera \"CameraDogPA\" in the scene");
  for (const char* name : k_guard_names)
    if (engine::SceneObject* p = e.find(name)) e.destroy(*p);
  meatObject = e.find("gm_meat");

  sightAngle = chapter::game_mode(VariblesGlobal::GameMode).dog_sight_angle;
}

void DogGrandpa::choose_next_target() {
  set_animation(chapter::k_dog_walking);
  if (VariblesGlobal::game2_PosGrandPA == 0) {
    if (grandfather) PositionGo = grandfather->position();
    return;
  }
  // The upper bound is left out of the draw: behind the locked door range(0, 2) gives point 0 or
  // 1, otherwise range(0, 4) gives 0 to 3.
  const int last = dark_door_locked() ? 1 : 3;
  PositionGo = guardPoints[static_cast<std::size_t>(random().range(0, last + 1))];
  // These two values of SelectObject override the draw, whatever the state of the door.
  if (VariblesGlobal::SelectObject == "canoePaddle") PositionGo = guardPoints[2];
  else if (VariblesGlobal::SelectObject == "Wood") PositionGo = guardPoints[3];
}

void DogGrandpa::on_frame() {
  // The base class goes first, so watch_meat() judges the state this frame ended in and leaves a
  // catch alone.
  Enemy::on_frame();
  watch_meat();
}

void DogGrandpa::step() {
  switch (state) {
    case Running:
      set_animation(chapter::k_dog_walking);
      if (distance(object().position(), PositionGo) > k_arrive_radius) {
        set_destination(PositionGo);
      } else {
        state = Waiting;
        // At a guard point the dog idles for 5 s and from then on moves at chase speed. While it
        // follows the grandfather the wait is 0, so the next Waiting step already fetches his new
        // position.
        if (VariblesGlobal::game2_PosGrandPA != 0) {
          searchTime = k_guard_wait;
          if (agent) agent->speed = k_chase_speed;
        } else {
          searchTime = 0;
        }
      }
      break;
    case Waiting:
      set_animation(chapter::k_dog_idle);
      searchTime -= time().delta;
      if (searchTime <= 0) {
        choose_next_target();
        state = Running;
      }
      break;
    case Eating:
      eating();
      break;
    default:
      break;
  }
}

void DogGrandpa::look_for_player() {
  // A dog busy with meat ignores the player, which also keeps its speed at k_eat_speed.
  if (state == Eating) return;
  chapter::SightLine line{};
  if (!sighted(line)) return;
  // Being sighted is enough for the higher speed; the attack sound also needs seen() to agree.
  if (agent) agent->speed = k_chase_speed;
  if (seen(line)) chapter::spawn_sound(engine(), k_attack_sound, object().position());
}

void DogGrandpa::catching() {
  VariblesGlobal::tCanvasBlood = 1;
  hold_player();
  attackTime -= time().delta;
  if (attackTime > 0) {
    set_animation(chapter::k_dog_attacking);
    return;
  }
  // The bite: the player drops what he holds and the view falls over.
  strike(k_kick_force);
  engine().spawn("sound/deadman");
  set_animation(chapter::k_dog_idle);
}

// adRequested becomes 1 on both paths, but ShowADinter is set only when the counter was 0.
// Starting from 0, three catches of the dog alone give an ad, none, and an ad again.
void DogGrandpa::ask_for_ad() {
  // Every second catch shows an interstitial; a grandparent's catch always
  // leaves the counter at 1, so the dog's next catch shows none.
  if (VariblesGlobal::ADcounter == 0) {
    VariblesGlobal::ADcounter = 1;
    adRequested = 1;
    VariblesGlobal::ShowADinter = true;
  } else if (VariblesGlobal::ADcounter == 1) {
    VariblesGlobal::ADcounter = 0;
    adRequested = 1;
  }
}

void DogGrandpa::end_catch() {
  // The player is released on both paths, before the door decides between a restart and
  // return_player().
  release_player(Waiting);
  if (dark_door_locked()) {
    // Still locked in: the chapter starts again.
    engine::Engine& e = engine();
    chapter::spawn_load_panel(e);
    e.load_scene(k_restart_scene);
    return;
  }
  return_player();
}

void DogGrandpa::eating() {
  // The time covers the way to the meat as well as the meal, as watch_meat() sets it when the dog
  // first notices the meat.
  eatTime -= time().delta;
  if (eatTime > 0) {
    if (!meatObject) return;
    const engine::Vec3 meat = meatObject->position();
    // Set again on each call, so the dog follows if the meat is moved within its range.
    set_destination(meat);
    // On its way it runs; at the meat it eats.
    set_animation(distance(object().position(), meat) <= k_eat_radius ? chapter::k_dog_eat : chapter::k_dog_walking);
    return;
  }
  // Reached when the 60 s are over or watch_meat() has cleared eatTime. The meat goes to
  // game2_meatCoor, and the dog runs on to the PositionGo it had before the meal.
  if (agent) agent->speed = k_chase_speed;
  if (meatObject) meatObject->set_position(VariblesGlobal::game2_meatCoor);
  state = Running;
}

void DogGrandpa::watch_meat() {
  // Only meat lying in the level counts: the player's meat in hand is not
  // there (its object is switched off while held).
  const bool near = meatObject && meatObject->active_in_hierarchy() &&
                    distance(meatObject->position(), object().position()) <= k_meat_range;
  if (!near) {
    // Clearing the time is how a meal is broken off: the next eating() call finds it at or below 0
    // and sets the dog running again.
    eatTime = 0;
    return;
  }
  // The test for Eating keeps eatTime from being refilled to 60 every frame, which would make the
  // meal endless, and lets the notice appear once per meal.
  if (state == Catching || state == AfterCatch || state == Eating) return;
  if (agent) agent->speed = k_eat_speed;
  eatTime = k_eat_seconds;
  state = Eating;
  if (player && distance(player->position(), object().position()) <= k_notice_range)
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text51);
}
