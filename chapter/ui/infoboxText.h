#pragma once
// The info box: shows VariblesGlobal::infoboxText in its label "infoboxText"
// and removes itself after `lifetime` seconds (5).
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class infoboxText : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_frame() override;

  static void describe(engine::Describe<infoboxText>& d);

  float lifetime = 5;
};
