#pragma once
// A door of the stun-gun room that the scenes mark; it has no fields and
// does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class DoorPistol : public engine::Behaviour {
 public:
  static void describe(engine::Describe<DoorPistol>&) {}
};
