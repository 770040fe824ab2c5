#pragma once
// Hands the story over to its last screen; the scene calls GoLastGamee.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class GoLastGame : public engine::Behaviour {
 public:
  // Loads "LastGameUI".
  void GoLastGamee();

  static void describe(engine::Describe<GoLastGame>& d) { d.loads("LastGameUI").NS_OP(GoLastGamee); }
};
