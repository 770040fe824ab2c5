#pragma once
// The second safe zone's trigger: the player walking in gets the safe-zone
// panel instead of a notice, once.
#include "chapter/chapters/EscapeZone.h"

class HelpSafeZona2 : public chapter::EscapeZone {
 public:
  static void describe(engine::Describe<HelpSafeZona2>& d) { d.spawns("UI/PanelSafeZone").looks_up("Canvas"); }

 protected:
  void entered(engine::Collider& other) override;
};
