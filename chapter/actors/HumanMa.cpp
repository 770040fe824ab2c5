/*
 * Sends the grandmother from one randomly drawn point to the next. The first frame sets her first
 * target and resolves the scene's points, walk() turns an arrival into a 5 s search, and give_up()
 * draws the next point. All of this steers through the class-wide PositionGo, which other code may
 * overwrite, so walk() only measures the distance to it and does not assume it is one of her
 * points.
 */
#include "chapter/actors/HumanMa.h"

#include "chapter/flow/AdFront.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {
constexpr float k_arrive_radius = 2;

const chapter::Grandparent::Traits k_traits{
    "HumanMa", "CameraGrandMA", &VariblesGlobal::MaSee, 120, &chapter::GameModeInfo::grandma, 0};
}  // namespace

HumanMa::HumanMa() : Grandparent(k_traits, PositionGo, PositionOld) {}

void HumanMa::describe(engine::Describe<HumanMa>& d) {
  describe_common(d);
  d.NS_RECORD(PositionGo).NS_RECORD(PositionOld)
      .looks_up("CameraGrandMA")
      .spawns("soundHuman/SoundGrannyLaught2");
}

void HumanMa::choose_first_target() {
  engine::Engine& e = engine();
  homePosition = object().position();
  // Her first target, in the two scenes that name one; elsewhere PositionGo
  // keeps what it holds.
  const char* first = activeScene == "chapt1" ? "table45" : activeScene == "chapt2" ? "Stairs758" : nullptr;
  if (first) {
    if (engine::SceneObject* o = e.find(first)) PositionGo = o->position();
  }

  // The wandering points of the two play levels, looked up once.
  auto take = [&](const auto& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      points_[i] = e.find(names[i]);
      if (!points_[i])
        log().error("HumanMa on " + object().name() + ": no point \"" + names[i] + "\" in the scene \"" +
                    activeScene + "\"");
    }
    // Counts the names, not the objects found, so an entry below pointCount_ can still be null and
    // new_random_point() has to test each one.
    pointCount_ = static_cast<int>(names.size());
  };
  if (activeScene == "game") take(k_points_game);
  else if (activeScene == "game2") take(k_points_game2);
  set_animation(k_walk);
}

void HumanMa::walk() {
  set_animation(k_walk);
  if (distance(object().position(), PositionGo) <= k_arrive_radius) {
    state = Searching;
    searchTime = 5;
  } else {
    set_destination(PositionGo);
  }
}

void HumanMa::give_up() { new_random_point(); }

void HumanMa::new_random_point() {
  set_animation(k_walk);
  std::size_t count = activeScene == "game" ? k_points_game.size() : activeScene == "game2" ? k_points_game2.size() : 0;
  // Scenes without a list leave here with the walk animation set and PositionGo unchanged.
  if (count == 0) return;
  // Nothing excludes the point she stands at: if it is drawn again, walk() finds her within 2
  // units and starts another search there.
  int i = random().range(0, static_cast<int>(count));
  // A point the scene lacks (logged on the first frame) leaves the target as it is.
  if (i < pointCount_ && points_[static_cast<std::size_t>(i)]) PositionGo = points_[static_cast<std::size_t>(i)]->position();
}

void HumanMa::laugh() {
  if (random().range(0, 3) == 0) engine().spawn("soundHuman/SoundGrannyLaught2");
}

void HumanMa::after_game_over() { chapter::showinters(engine()); }
