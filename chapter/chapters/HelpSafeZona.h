#pragma once
// A hint trigger: the notice that this is a safe zone (Text28), once.
#include "chapter/chapters/EscapeZone.h"
#include "chapter/state/VariblesGlobalText.h"

class HelpSafeZona : public chapter::HintZone {
 public:
  HelpSafeZona() : HintZone(&VariblesGlobalText::Text28) {}
  static void describe(engine::Describe<HelpSafeZona>& d) { d.spawns("UI/infobox").looks_up("Canvas"); }
};
