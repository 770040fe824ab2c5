/*
 * Prepares a level on its first frame and then keeps only the bark timer running. The run's state
 * is cleared first; the scene name is stored next, because the dog, the curtain, the item log and
 * the barks depend on it. The door code, the item places and the mode's icon follow. The door code
 * and the marker choices both draw on the run's random source, so changing the order or number of
 * draws changes what a seeded run produces.
 */
#include "chapter/flow/GameLoad.h"

#include <limits>

#include "chapter/flow/AdFront.h"
#include "chapter/ui/ShowInfoBox.h"
#include "chapter/state/GameModes.h"
#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Camera.h"
#include "engine/ui/TextMesh.h"

namespace {
// Seconds into the cycle; they must stay in rising order, since the second bark waits for the
// first and the cycle's end resets both.
constexpr float k_first_bark = 15;
constexpr float k_second_bark = 38;
constexpr float k_bark_cycle = 50;
}  // namespace

void GameLoad::describe(engine::Describe<GameLoad>& d) {
  d.NS_STATE(markers)
      .NS_STATE(markerIndex)
      .NS_STATE(activeScene)
      .NS_STATE(barkState)
      .NS_STATE(barkTimer)
      .looks_up("CameraFPS")
      .looks_up("textcode")
      .looks_up("Canvas")
      .spawns("UI/icoGhost")
      .spawns("UI/icoDevil")
      .spawns("UI/IcoChick")
      .spawns("sound/soundDogVoice");
  for (const Placement& p : k_placements) d.looks_up(p.item);
}

int GameLoad::RandomNumber(int min, int max) {
  // Each call takes one draw from the run's source as a seed, whatever the range asked for.
  engine::Random fresh(static_cast<std::uint64_t>(random().range(0, std::numeric_limits<int>::max())));
  return fresh.range(min, max);
}

void GameLoad::on_first_frame() {
  engine::Engine& e = engine();
  reset_level_state();

  barkState = 0;
  barkTimer = 0;
  activeScene = e.scene_name();
  VariblesGlobal::ShowADinter = true;

  if (activeScene == "game2") {
    if (engine::SceneObject* meat = e.find_including_inactive("gm_meat")) VariblesGlobal::game2_meatCoor = meat->position();
    else log().error("GameLoad: no object \"gm_meat\" in \"game2\"");
    // Looked up in "game2" only; elsewhere dog_ stays empty.
    dog_ = e.find_including_inactive("DogGrandPa");
  } else if (engine::SceneObject* block = e.find_including_inactive("PanelBlock")) {
    // Outside "game2" the black cover goes at once; in "game2" it is left for the opening fly-over
    // to remove.
    e.destroy(*block);
  }

  // Switching the player's camera off and on again makes it the view
  // camera once more.
  if (engine::SceneObject* cam = e.find_including_inactive("CameraFPS")) {
    if (auto* c = cam->get<engine::Camera>()) {
      c->set_enabled(false);
      c->set_enabled(true);
    }
  }

  draw_code();
  place_items();
  show_mode_icon();
}

// These values are static and outlive a scene, so without this a new level would begin with the
// keys, parts and selected item of the last one.
void GameLoad::reset_level_state() {
  using V = VariblesGlobal;
  V::PlayerHide = 0;
  V::Death = 0;
  V::Ammo = 0;
  V::BankaEnergy = 0;
  V::EnergySpeed = 0;
  V::game2_OpenDoor = 0;
  V::game2_PosGrandPA = 0;
  V::Wrench = 0;
  V::Wrench2 = 0;
  V::Wrench3 = 0;
  V::Wrench4 = 0;
  V::carKluch = 0;
  V::game2_Gvozdi = 0;
  V::carKoleso = 0;
  V::carBenzin = 0;
  V::PauseGame = false;
  V::SelectObject.clear();
  V::SelectObjectOld.clear();
}

void GameLoad::draw_code() {
  // The upper bound is excluded, so the largest code is 9998, and every code has four digits
  // without padding.
  VariblesGlobal::CODEnumberGenerate = std::to_string(RandomNumber(k_code_min, k_code_max));
  engine::SceneObject* note = engine().find_including_inactive("textcode");
  engine::TextMesh* mesh = note ? note->get<engine::TextMesh>() : nullptr;
  if (mesh) mesh->set_text(VariblesGlobal::CODEnumberGenerate);
  else log().error("GameLoad: no text mesh \"textcode\" to write the door code on");
}

void GameLoad::place_items() {
  engine::Engine& e = engine();
  for (const Placement& p : k_placements) {
    std::vector<engine::SceneObject*> found = e.find_all_with_tag(p.tag);
    markers.assign(found.begin(), found.end());
    if (markers.empty()) {
      log().info(std::string("GameLoad: no marker tagged \"") + p.tag + "\" in \"" + activeScene + "\"; \"" + p.item +
                 "\" stays where it is");
      // Without markers there is no index to draw; the item keeps its place and the next one is
      // tried.
      continue;
    }
    // The upper bound is excluded here too: three markers give an index of 0, 1 or 2, all valid.
    markerIndex = random().range(0, static_cast<int>(markers.size()));
    if (engine::SceneObject* item = e.find_including_inactive(p.item))
      item->set_position(markers[static_cast<std::size_t>(markerIndex)]->position());
    else
      log().error(std::string("GameLoad: no item \"") + p.item + "\" to place");
    // All markers of the tag go, the chosen one included, and only after its position has been
    // read.
    for (auto& m : markers)
      if (m) e.destroy(*m);
  }
}

void GameLoad::show_mode_icon() {
  const chapter::GameModeInfo& mode = chapter::game_mode(VariblesGlobal::GameMode);
  if (mode.icon_template) chapter::spawn_on_canvas(engine(), mode.icon_template, mode.icon_name);
  // A mode without a speed kick of its own leaves SpeedKick as it was.
  if (mode.speed_kick) VariblesGlobal::SpeedKick = *mode.speed_kick;
}

void GameLoad::on_frame() {
  barkTimer += time().delta;
  if (barkTimer > k_first_bark && barkState == 0 && activeScene == "game2") {
    barkState = 1;
    bark();
  }
  // barkState lets each bark sound once per cycle: 0 becomes 1 after 15 s and 2 after 38 s, and 2
  // blocks both until the reset after 50 s.
  if (barkTimer > k_second_bark && barkState == 1 && activeScene == "game2") {
    barkState = 2;
    bark();
  }
  if (barkTimer > k_bark_cycle) {
    barkState = 0;
    barkTimer = 0;
  }
}

void GameLoad::bark() {
  engine::SceneObject* s = engine().spawn("sound/soundDogVoice");
  // Without a dog the sound still plays, from wherever it was spawned.
  if (s && dog_) s->set_position(dog_->position());
}
