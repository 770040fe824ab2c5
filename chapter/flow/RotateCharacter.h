#pragma once
// A marker behaviour of the character screens' figures; it does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class RotateCharacter : public engine::Behaviour {
 public:
  static void describe(engine::Describe<RotateCharacter>&) {}
};
