#pragma once
// The warehouse alarm: while it is on, alarmAmount runs a triangle wave
// between 0 and 4 at AlarmSpeed units per second. The value is what the
// scene's alarm lamp shows: when AlarmLight is set, its intensity follows
// alarmAmount (scaled by AlarmLightScale).
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Light;
class PostProcessVolume;
}  // namespace engine

class FlashingAlarm : public engine::Behaviour {
 public:
  bool Alarm = false;         // the alarm is on; cut-scenes also set it directly
  float alarmAmount = 0;      // 0..4
  float AlarmSpeed = 10;      // units per second
  bool rising = false;        // the wave's direction
  engine::Ref<engine::PostProcessVolume> PPV;  // the alarm's screen effect
  engine::Ref<engine::Light> AlarmLight;       // optional: the lamp that flashes
  float AlarmLightScale = 0.5f;                // intensity per unit of alarmAmount

  void on_frame() override;

  // Switches the alarm on.
  void StartAlarm();

  static void describe(engine::Describe<FlashingAlarm>& d);
};
