#pragma once
// The finish screen of the ending scenes: its labels take the texts of the
// current language; after 18 s the first panel appears and the music of
// "Finish1" and "Finish2" fades, after 28 s the second. Its buttons go back
// to the start menu or open the game's store page.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class Game2FinishPromo : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Panel1;
  engine::Ref<engine::SceneObject> Panel2;
  float firstPanelTime = 18;
  float secondPanelTime = 28;
  int panelsShown = 0;

  static void describe(engine::Describe<Game2FinishPromo>& d) {
    d.NS_FIELD(Panel1).required().NS_FIELD(Panel2).required().NS_FIELD(firstPanelTime).NS_FIELD(secondPanelTime);
    d.NS_STATE(panelsShown).NS_OP(ButtonMainMenu).leads_out().NS_OP(RateGame);
    d.looks_up("TextRate").looks_up("TextMain").looks_up("FinishText").looks_up("Finish1").looks_up("Finish2");
    d.looks_up("Canvas").spawns("UI/PanelLoad").loads("main");
  }

  void on_first_frame() override;
  void on_frame() override;

  // The loading panel, then "main".
  void ButtonMainMenu();
  // The game's own store page.
  void RateGame();

 private:
  engine::Ref<engine::AudioSource> music_[2];
};
