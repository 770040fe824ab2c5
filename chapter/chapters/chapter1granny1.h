#pragma once
// The player's point of view in the grandmother's bad ending: carried
// across the room, laid down, the grandmother attacks at 19.14 s (step 9),
// kicks at 20.14 s (step 10), and the death panel comes at 22.34 s.
#include "chapter/chapters/BadEndCamera.h"

class chapter1granny1 : public chapter::BadEndCamera {
 public:
  chapter1granny1() { stepTimes = {3, 3, 3, 3, 4, 1, 1, 1.1f, 0.04f, 1, 1, 1.2f, 1}; }

  static void describe(engine::Describe<chapter1granny1>& d) {
    describe_common(d);
    d.looks_up("LookCamera1")
        .looks_up("Canvas")
        .spawns("sound/kickSound")
        .spawns("soundHuman/SoundGrannyLaught2")
        .spawns("sound/deadman")
        .spawns("UI/PanelDeath");
  }

  void on_first_frame() override;
  void on_frame() override;
};
