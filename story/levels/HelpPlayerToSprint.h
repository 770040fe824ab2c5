#pragma once
// The sprint hint: once the player has been caught in this run (DiedOnce,
// set by the chaser's kill and cleared by the ending cut-scene), every level
// start with this behaviour shows the hint for 3 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class HelpPlayerToSprint : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> HelpUI;

  // Class-wide: survives scene loads, false at the start of a run.
  static inline bool DiedOnce = false;

  void on_first_frame() override;
  // Removes the hint (run 3 s after it was shown).
  void DestroyHelpUI();

  static void describe(engine::Describe<HelpPlayerToSprint>& d);
};
