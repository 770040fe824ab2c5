#pragma once
// The camera of a finish scene: two crash sounds 1.1 s and 1.6 s after it
// starts, and from 3 s on a pan: it swings towards a yaw of 0, then, past
// 60 degrees, back towards 95, and, past about 94.6 degrees, settles at 90.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class CameraFinish : public engine::Behaviour {
 public:
  float targetYaw = 0;
  float turnRate = 0.3f;
  int panPhase = 0;
  bool crashPlayed = false;
  bool crash2Played = false;
  float panDelay = 3;
  float crashTimer = 1.1f;

  void on_frame() override;
  static void describe(engine::Describe<CameraFinish>& d);
};
