#pragma once
// The grandmother's figure in her bad ending: it turns towards the player
// and attacks when her ending's camera sets Action to 1.
#include "chapter/chapters/BadEndFigure.h"

class chapter1granny1granny : public chapter::BadEndFigure {
 public:
  inline static int Action = 0;

  static void describe(engine::Describe<chapter1granny1granny>& d) {
    describe_common(d);
    d.NS_RECORD(Action);
  }

  void on_first_frame() override;
  void on_frame() override;
};
