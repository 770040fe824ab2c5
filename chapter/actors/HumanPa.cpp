/*
 * Ties the grandfather to a post. The first frame stores the post as homePosition, walk() measures
 * his distance to it and to PositionGo, and give_up() makes it the target again. Within this class
 * CameraPosition is refreshed only by walk(), so in other states it keeps its last value.
 */
#include "chapter/actors/HumanPa.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {
constexpr float k_post_radius = 1;
constexpr float k_arrive_radius = 2;

const chapter::Grandparent::Traits k_traits{
    "HumanPa", "CameraGrandPA", &VariblesGlobal::PaSee, 200, &chapter::GameModeInfo::grandpa, 1};
}  // namespace

HumanPa::HumanPa() : Grandparent(k_traits, PositionGo, PositionOld) {}

void HumanPa::describe(engine::Describe<HumanPa>& d) {
  describe_common(d);
  d.NS_RECORD(PositionGo).NS_RECORD(PositionOld).NS_RECORD(CameraPosition).NS_RECORD(State2)
      .looks_up("CameraGrandPA")
      .looks_up("PosGrandPA")
      .spawns("soundHuman/SoundGrandpaLaught1")
      .spawns("soundHuman/SoundGrannyLaught1");
}

void HumanPa::choose_first_target() {
  engine::SceneObject* post = engine().find("PosGrandPA");
  if (post) {
    PositionGo = post->position();
    homePosition = PositionGo;
  } else {
    log().error("HumanPa on " + object().name() + ": no post \"PosGrandPA\" in the scene");
    // Without a post, the place where he stands becomes home, so walk() and give_up() still have a
    // target.
    homePosition = object().position();
    PositionGo = homePosition;
  }
  set_animation(k_idle);
  if (post) engine().destroy(*post);
}

void HumanPa::walk() {
  engine::Vec3 here = object().position();
  CameraPosition = distance(here, homePosition) <= k_post_radius;
  if (CameraPosition) set_animation(k_idle);
  if (distance(here, PositionGo) <= k_arrive_radius) {
    // At the post an arrival starts no search. With home at 0, him at 0.5 and the target at 2,
    // both tests hold and the target becomes home.
    if (CameraPosition) {
      PositionGo = homePosition;
    } else {
      state = Searching;
      searchTime = 5;
    }
  } else {
    set_animation(k_walk);
  }
  set_destination(PositionGo);
}

void HumanPa::give_up() { PositionGo = homePosition; }

void HumanPa::answer_calls() {
  if (State2 != 1) return;
  // Cleared before the player is tested, so a call without a player is dropped instead of waiting.
  State2 = 0;
  if (player) PositionGo = player->position();
}

void HumanPa::laugh() {
  switch (random().range(0, 4)) {
    case 0: engine().spawn("soundHuman/SoundGrandpaLaught1"); break;
    case 1: engine().spawn("soundHuman/SoundGrannyLaught1"); break;
    default: break;
  }
}
