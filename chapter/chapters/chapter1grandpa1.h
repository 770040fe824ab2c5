#pragma once
// The player's point of view in the grandfather's bad ending: carried off,
// dropped at 12 s (step 6) while the grandfather walks away, and found by
// his dogs after the whistle at 15 s (step 8); the second dog brings the
// death panel.
#include "chapter/chapters/BadEndCamera.h"

class chapter1grandpa1 : public chapter::BadEndCamera {
 public:
  chapter1grandpa1() { stepTimes = {1, 1, 1, 3, 2, 4, 1, 2, 2, 1, 1, 1.2f, 1}; }

  static void describe(engine::Describe<chapter1grandpa1>& d) {
    describe_common(d);
    d.looks_up("LookCamera2")
        .spawns("soundHuman/SoundGrannyLaught1")
        .spawns("sound/SoundDropMe")
        .spawns("soundHuman/SoundSvist")
        .spawns("soundHuman/SoundDogs")
        .spawns("sound/deadman");
  }

  void on_first_frame() override;
  void on_frame() override;
};
