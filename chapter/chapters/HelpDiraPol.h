#pragma once
// A hint trigger: the notice that a board is needed for the hole in the floor (Text22), once.
#include "chapter/chapters/EscapeZone.h"
#include "chapter/state/VariblesGlobalText.h"

class HelpDiraPol : public chapter::HintZone {
 public:
  HelpDiraPol() : HintZone(&VariblesGlobalText::Text22) {}
  static void describe(engine::Describe<HelpDiraPol>& d) { d.spawns("UI/infobox").looks_up("Canvas"); }
};
