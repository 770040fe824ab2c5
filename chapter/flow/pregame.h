#pragma once
// The mode screen ("pre-game"): four mode buttons, each ticked when chosen,
// with the chosen mode's description, and the start button that leads on to
// "story" with an interstitial. Every visit starts in Classic mode.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class pregame : public engine::Behaviour {
 public:
  std::string ImgCheck;    // sprite of the ticked mode button
  std::string ImgUnCheck;  // sprite of an unticked one
  bool startRequested = false;

  static void describe(engine::Describe<pregame>& d);

  void on_first_frame() override;
  void on_frame() override;

  void SelectGhost();
  void SelectClassic();
  void SelectHard();
  void SelectEasy();
  void StartGame();

 private:
  void select(int mode);
};
