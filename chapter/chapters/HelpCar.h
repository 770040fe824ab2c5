#pragma once
// A hint trigger: the notice that the car can be repaired (Text14), once.
#include "chapter/chapters/EscapeZone.h"
#include "chapter/state/VariblesGlobalText.h"

class HelpCar : public chapter::HintZone {
 public:
  HelpCar() : HintZone(&VariblesGlobalText::Text14) {}
  static void describe(engine::Describe<HelpCar>& d) { d.spawns("UI/infobox").looks_up("Canvas"); }
};
