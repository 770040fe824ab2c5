#pragma once
// The setup icon: ShowSetup puts the setup panel "PanelSetup" on the canvas
// (unless it is already open).
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class IcoSetup : public engine::Behaviour {
 public:
  void ShowSetup();

  static void describe(engine::Describe<IcoSetup>& d);
};
