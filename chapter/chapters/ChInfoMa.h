#pragma once
// The grandmother on the character screen's turntable.
#include "chapter/chapters/ChInfoFigure.h"

class ChInfoMa : public chapter::ChInfoFigure {
 public:
  ChInfoMa() : ChInfoFigure({"CameraGrandMA", "walk", false}) {}
  static void describe(engine::Describe<ChInfoMa>& d) { describe_common(d); }
};
