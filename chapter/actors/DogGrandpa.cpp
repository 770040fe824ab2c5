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
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {
constexpr const char* k_guard_names[4] = {"DogPos0", "DogPos1", "DogPos2", "DogPos3"};
constexpr const char* k_attack_sound = "sound/soundDogAttack";
constexpr const char* k_restart_scene = "chapt2";

constexpr float k_start_speed = 3.6f;
constexpr float k_chase_speed = 9;
constexpr float k_eat_speed = 3;
constexpr float k_sight_range = 50;
constexpr float k_near_range = 12;      // seen at any angle this close
constexpr float k_catch_range = 2;
constexpr float k_sight_memory = 4;     // seconds DogSee outlives the last sighting
constexpr float k_arrive_radius = 2.5f;
constexpr float k_guard_wait = 5;
constexpr float k_stun_seconds = 5;
constexpr float k_attack_seconds = 1.5f;
constexpr float k_default_sight_angle = 210;  // until the first frame reads the mode's
constexpr float k_catch_seconds = 4;
constexpr float k_ad_before_end = 1;
constexpr float k_kick_force = 40;
constexpr float k_meat_range = 7;
constexpr float k_eat_seconds = 60;
constexpr float k_eat_radius = 2;       // close enough to the meat to eat
constexpr float k_notice_range = 10;    // the player hears of it within this
}  // namespace

DogGrandpa::DogGrandpa() : EnemyState(k_attack_seconds, k_default_sight_angle) {}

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

bool DogGrandpa::dark_door_locked() const { return darkDoorLock_ && darkDoorLock_->Lock; }

void DogGrandpa::on_first_frame() {
  engine::Engine& e = engine();
  eatTime = 0;
  for (std::size_t i = 0; i < guardPoints.size(); ++i) {
    if (engine::SceneObject* p = e.find(k_guard_names[i])) guardPoints[i] = p->position();
    else log().error("DogGrandpa on " + object().name() + ": no guard point \"" + k_guard_names[i] + "\" in the scene");
  }
  darkDoor = e.find("doorKeyDark");
  if (darkDoor) darkDoorLock_ = darkDoor->get<Door>();
  if (!darkDoorLock_) log().error("DogGrandpa on " + object().name() + ": no door \"doorKeyDark\" with a Door behaviour");
  grandfather = e.find("GrandPA");
  activeScene = e.scene_name();
  footsteps = object().get<engine::AudioSource>();
  animator_ = object().get_in_children<engine::Animator>(true);
  player = e.find(chapter::k_player);
  catchCamera = e.find_including_inactive("CameraDogPA");
  agent = object().get<engine::NavAgent>();
  spawnPoint_ = e.find("SpawnPoint");
  physics_ = e.system<engine::PhysicsWorld>();
  if (agent) agent->speed = k_start_speed;
  if (!player) log().error("DogGrandpa on " + object().name() + ": no object \"FPSController\" in the scene");

  if (grandfather) PositionGo = grandfather->position();
  homePosition = object().position();
  set_animation("walk");

  if (catchCamera) {
    catchCameraPosition = catchCamera->local_position();
    catchCameraAngles = catchCamera->local_euler_angles();
    cameraBody_ = catchCamera->get<engine::RigidBody>();
    catchCamera->set_active(false);
  } else {
    log().error("DogGrandpa on " + object().name() + ": no catch camera \"CameraDogPA\" in the scene");
  }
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
  const int last = dark_door_locked() ? 1 : 3;
  PositionGo = guardPoints[static_cast<std::size_t>(random().range(0, last + 1))];
  if (VariblesGlobal::SelectObject == "canoePaddle") PositionGo = guardPoints[2];
  else if (VariblesGlobal::SelectObject == "Wood") PositionGo = guardPoints[3];
}

void DogGrandpa::on_frame() {
  const float dt = time().delta;
  if (VariblesGlobal::PauseGame) chapter::halt_enemy(object(), agent.get(), object().position());

  look_for_player();

  if (VariblesGlobal::DogSee == 1) {
    lostSightTime += dt;
    if (lostSightTime > k_sight_memory) {
      VariblesGlobal::DogSee = 0;
      if (player) PositionGo = player->position();
    }
  }

  switch (state) {
    case Running:
      set_animation(chapter::k_dog_walking);
      if (distance(object().position(), PositionGo) > k_arrive_radius) {
        chapter::steer(agent.get(), PositionGo);
      } else {
        state = Waiting;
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
      searchTime -= dt;
      if (searchTime <= 0) {
        choose_next_target();
        state = Running;
      }
      break;
    case Stunned:
      chapter::halt_enemy(object(), agent.get(), object().position());
      set_animation(chapter::k_dog_stunned);
      stunTime -= dt;
      if (stunTime <= 0) state = Running;
      break;
    case Catching:
      catching();
      break;
    case AfterCatch:
      after_catch();
      break;
    case Eating:
      eating();
      break;
    default:
      break;
  }

  const chapter::Standstill still =
      chapter::standstill(object().position(), PositionOld, state == Running, standstillTime, dt);
  if (still != chapter::Standstill::Moving) set_animation(chapter::k_dog_idle);
  if (still == chapter::Standstill::GiveUp) choose_next_target();

  watch_meat();
}

void DogGrandpa::look_for_player() {
  if (!player || !physics_) return;
  if (state == Stunned || state == Eating) return;
  if (VariblesGlobal::PlayerHide != 0 || !chapter::enemies_see_player(VariblesGlobal::GameMode)) return;
  const chapter::SightLine line = chapter::sight_line(object(), *player);
  if (line.distance > k_sight_range || !(line.angle < sightAngle || line.distance <= k_near_range)) return;
  const engine::Vec3 there = player->position();
  if (!chapter::ray_reaches_head(physics_, object().position(), there)) return;

  if (agent) agent->speed = k_chase_speed;
  VariblesGlobal::DogSee = 1;
  lostSightTime = 0;
  searchTime = 0;
  PositionGo = there;
  if (line.distance <= k_catch_range && state != Catching && state != AfterCatch) {
    state = Catching;
    chapter::spawn_sound(engine(), k_attack_sound, object().position());
  }
}

void DogGrandpa::catching() {
  VariblesGlobal::PlayerHide = 1;
  VariblesGlobal::tCanvasBlood = 1;
  VariblesGlobal::BankaEnergyTime = 0;
  chapter::halt_enemy(object(), agent.get(), object().position());
  if (catchCamera) catchCamera->set_active(true);
  attackTime -= time().delta;
  if (attackTime > 0) {
    set_animation(chapter::k_dog_attacking);
    return;
  }
  // The bite: the player drops what he holds and the view falls over.
  VariblesGlobal::ActionDropDown = 1;
  VariblesGlobal::SelectObject.clear();
  if (catchCamera) chapter::knock_over(*catchCamera, cameraBody_.get(), k_kick_force);
  attackTime = k_attack_seconds;
  state = AfterCatch;
  adRequested = 0;
  engine().spawn("sound/deadman");
  set_animation(chapter::k_dog_idle);
}

void DogGrandpa::after_catch() {
  catchTime -= time().delta;
  if (catchTime <= k_ad_before_end && adRequested == 0) {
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
  if (catchTime <= 0) end_catch();
}

void DogGrandpa::end_catch() {
  engine::Engine& e = engine();
  VariblesGlobal::tCanvasUpDown = 0;
  VariblesGlobal::PlayerHide = 0;
  chapter::count_catch(e, skullText_, object());
  if (catchCamera) chapter::stand_up(*catchCamera, cameraBody_.get(), catchCameraPosition, catchCameraAngles);
  catchTime = k_catch_seconds;
  VariblesGlobal::tCanvasBlood = 0;
  state = Waiting;
  if (catchCamera) catchCamera->set_active(false);
  if (dark_door_locked()) {
    // Still locked in: the chapter starts again.
    chapter::spawn_load_panel(e);
    e.load_scene(k_restart_scene);
    return;
  }
  if (player) {
    if (!spawnPoint_) spawnPoint_ = e.find("SpawnPoint");
    if (spawnPoint_) chapter::move_player(*player, spawnPoint_->position());
  }
  chapter::halt_enemy(object(), agent.get(), homePosition);
}

void DogGrandpa::eating() {
  eatTime -= time().delta;
  if (eatTime > 0) {
    if (!meatObject) return;
    const engine::Vec3 meat = meatObject->position();
    chapter::steer(agent.get(), meat);
    // On its way it runs; at the meat it eats.
    set_animation(distance(object().position(), meat) <= k_eat_radius ? chapter::k_dog_eat : chapter::k_dog_walking);
    return;
  }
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
    eatTime = 0;
    return;
  }
  if (state == Catching || state == AfterCatch || state == Eating) return;
  if (agent) agent->speed = k_eat_speed;
  eatTime = k_eat_seconds;
  state = Eating;
  if (player && distance(player->position(), object().position()) <= k_notice_range)
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text51);
}

void DogGrandpa::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("bullet")) return;
  if (state == Catching || state == AfterCatch) return;
  stunTime = k_stun_seconds;
  state = Stunned;
}
