#pragma once
// The finish screens' buttons: back to the start menu, or to the store page.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class FinishUi : public engine::Behaviour {
 public:
  static void describe(engine::Describe<FinishUi>& d);

  // The loading panel, then "main".
  void ButtonMainMenu();
  // The game's own store page (no interstitial).
  void RateGame();
};
