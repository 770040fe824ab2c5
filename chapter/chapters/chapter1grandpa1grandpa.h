#pragma once
// The grandfather's figure in his bad ending. Action (written by the
// ending's camera): 0 waits; 1 walks off along -z, and after walkTime
// searches (2); after searchTime it stands (3).
#include "chapter/chapters/BadEndFigure.h"

class chapter1grandpa1grandpa : public chapter::BadEndFigure {
 public:
  inline static int Action = 0;
  float walkTime = 2;
  float searchTime = 2;
  engine::Vec3 figurePosition{};

  static void describe(engine::Describe<chapter1grandpa1grandpa>& d) {
    describe_common(d);
    d.NS_FIELD(walkTime).NS_FIELD(searchTime).NS_STATE(figurePosition).NS_RECORD(Action);
  }

  void on_first_frame() override;
  void on_frame() override;
};
