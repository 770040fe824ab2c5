#pragma once
// The achievements panel: the four achievements' captions, with the tick of
// each one not yet earned removed.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class PanelAchievements : public engine::Behaviour {
 public:
  void on_first_frame() override;

  static void describe(engine::Describe<PanelAchievements>& d);
};
