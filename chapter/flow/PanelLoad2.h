#pragma once
// The continue screen: its button loads the first play level, "game".
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class PanelLoad2 : public engine::Behaviour {
 public:
  static void describe(engine::Describe<PanelLoad2>& d) { d.NS_OP(btnContinue).leads_out().loads("game"); }
  void btnContinue();
};
