#pragma once
// The level start, on an object of every play scene. On its first frame it
// clears the per-level state of the run, asks for an interstitial, draws
// the door code (written on the note "textcode"), moves five items to one
// of their tagged markers each, and shows the mode's icon. In "game2" it
// also has the dog bark 15 s and 38 s into every 50-second cycle.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class GameLoad : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> markers;  // the markers of the tag being placed
  int markerIndex = 0;
  std::string activeScene;
  int barkState = 0;
  float barkTimer = 0;

  // The items placed at random, with the tag of their markers.
  struct Placement {
    const char* tag;
    const char* item;
  };
  static constexpr Placement k_placements[] = {{"GreenKey", "gm_KeyGreen"},
                                               {"RedKey", "gm_KeyRed"},
                                               {"SpawnScrewdriver", "gm_screwdriver"},
                                               {"Kusachki", "gm_kusachki"},
                                               {"SpawnWheel", "gm_wheel1"}};

  static void describe(engine::Describe<GameLoad>& d);

  void on_first_frame() override;
  void on_frame() override;

  // A whole number from `min` inclusive to `max` exclusive, drawn by a fresh
  // generator seeded from the run's random source (so a seeded run draws
  // the same codes).
  int RandomNumber(int min, int max);

  // The door code of a level: four digits, 1001 to 9998.
  static constexpr int k_code_min = 1001;
  static constexpr int k_code_max = 9999;  // excluded

 private:
  void reset_level_state();
  void draw_code();
  void place_items();
  void show_mode_icon();
  void bark();

  engine::Ref<engine::SceneObject> dog_;
};
