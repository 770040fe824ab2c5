#pragma once
// The dog on the character screen's turntable.
#include "chapter/chapters/ChInfoFigure.h"

class ChInfoDog : public chapter::ChInfoFigure {
 public:
  ChInfoDog() : ChInfoFigure({"CameraDogPA", "isWalking2", true}) {}
  static void describe(engine::Describe<ChInfoDog>& d) { describe_common(d); }
};
