#pragma once
// The grandfather on the character screen's turntable.
#include "chapter/chapters/ChInfoFigure.h"

class ChInfoPa : public chapter::ChInfoFigure {
 public:
  ChInfoPa() : ChInfoFigure({"CameraGrandPA", "walk", false}) {}
  static void describe(engine::Describe<ChInfoPa>& d) { describe_common(d); }
};
