#pragma once
// A fade-out screen that removes itself: its clip's last event calls
// DestroObject.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class StartFadeOutScreenAndDestroy : public engine::Behaviour {
 public:
  // Destroys its own scene object (at the end of the frame).
  void DestroObject();

  static void describe(engine::Describe<StartFadeOutScreenAndDestroy>& d) {
    d.NS_OP(DestroObject);
  }
};
