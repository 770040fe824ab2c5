#pragma once
// Removes its own object when DestroyTimer seconds of frame time have run
// out. Rubble, knocked-out doors and dropped covers carry it.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class Destroy : public engine::Behaviour {
 public:
  float DestroyTimer = 0;

  void on_frame() override;
  static void describe(engine::Describe<Destroy>& d) { d.NS_FIELD(DestroyTimer).required(); }
};
