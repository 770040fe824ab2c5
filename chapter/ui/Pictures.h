#pragma once
// A sign: on its first frame the 3D text on its own object becomes the
// localised text chosen by Number (1..7); any other number keeps the text
// the scene gave it.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class Pictures : public engine::Behaviour {
 public:
  int Number = 0;

  void on_first_frame() override;
  static void describe(engine::Describe<Pictures>& d);
};
