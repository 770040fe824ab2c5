#pragma once
// A hint trigger: the notice that hide in a cabinet (Text13), once.
#include "chapter/chapters/EscapeZone.h"
#include "chapter/state/VariblesGlobalText.h"

class HelpShkaff : public chapter::HintZone {
 public:
  HelpShkaff() : HintZone(&VariblesGlobalText::Text13) {}
  static void describe(engine::Describe<HelpShkaff>& d) { d.spawns("UI/infobox").looks_up("Canvas"); }
};
