/*
 * While Alarm is set, moves alarmAmount by one frame's step and copies the scaled value to the
 * lamp.
 */
#include "story/levels/FlashingAlarm.h"

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"

void FlashingAlarm::describe(engine::Describe<FlashingAlarm>& d) {
    d.NS_FIELD(Alarm)
    .NS_FIELD(alarmAmount)
    .NS_FIELD(AlarmSpeed)
    .NS_FIELD(rising)
    .NS_FIELD(PPV)
    .NS_FIELD(AlarmLight)
    .NS_FIELD(AlarmLightScale)
    .NS_OP(StartAlarm);
}

void FlashingAlarm::StartAlarm() { Alarm = true; }

void FlashingAlarm::on_frame() {
  if (!Alarm) return;
  // Turn at the ends, keep the direction in between.
  if (alarmAmount >= 4) rising = false;
  else if (alarmAmount <= 0) rising = true;
  // At speed 10 a 0.02 s frame steps 0.2, so a rise takes about 0.4 s. The ends are tested before
  // the step, so the value can pass 0 or 4 by up to one step before it turns.
  const float step = time().delta * AlarmSpeed;
  alarmAmount += rising ? step : -step;
  if (AlarmLight) AlarmLight->intensity = alarmAmount * AlarmLightScale;
}
