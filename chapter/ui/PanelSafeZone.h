#pragma once
// The safe-zone panel: asks whether the player likes the game, with a button
// to the game's store page and one to close the panel.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class PanelSafeZone : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void RateIt();
  void CloseRate();

  static void describe(engine::Describe<PanelSafeZone>& d);
};
