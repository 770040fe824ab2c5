#pragma once
// The pulsing camera icon: its width and height breathe between 140 and 180
// units at 70 units per second; the direction turns at the ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class IcoCamera : public engine::Behaviour {
 public:
  void on_frame() override;

  static void describe(engine::Describe<IcoCamera>& d);

  float iconSize = 140;
  float sizeStep = 0;
};
