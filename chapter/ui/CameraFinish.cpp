/*
 * Runs two countdowns side by side: crashTimer releases the two crash sounds, each kept to one
 * play by its own flag, and panDelay holds back the pan. Once the pan is free, a frame first turns
 * the object towards targetYaw and then reads the new rotation to decide whether panPhase moves on
 * to the next target.
 */
#include "chapter/ui/CameraFinish.h"

#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {
constexpr const char* k_crash = "Sound/SoundBoxCrash";
constexpr const char* k_crash2 = "Sound/SoundBoxCrash2";
constexpr float k_crash2_after = -0.5f;  // the second crash, half a second after the first
// The y component of a pure yaw's quaternion is sin(yaw / 2): 0.5 is a yaw
// of 60 degrees, 0.735 one of about 94.6.
constexpr float k_back_below = 0.5f;
constexpr float k_settle_above = 0.735f;
}  // namespace

void CameraFinish::describe(engine::Describe<CameraFinish>& d) {
  d.NS_STATE(targetYaw)
      .NS_STATE(turnRate)
      .NS_STATE(panPhase)
      .NS_STATE(crashPlayed)
      .NS_STATE(crash2Played)
      .NS_FIELD(panDelay)
      .NS_FIELD(crashTimer)
      .spawns(k_crash)
      .spawns(k_crash2);
}

void CameraFinish::on_frame() {
  const float dt = time().delta;
  panDelay -= dt;
  crashTimer -= dt;
  if (crashTimer < 0 && !crashPlayed) {
    crashPlayed = true;
    chapter::spawn_sound(engine(), k_crash, object().position());
  }
  if (crashTimer < k_crash2_after && !crash2Played) {
    crash2Played = true;
    chapter::spawn_sound(engine(), k_crash2, object().position());
  }
  if (panDelay > 0) return;
  const engine::Quat target = engine::Quat::euler({0, targetYaw, 0});
  // The aim is 95 rather than 90 because the slerp only closes in on its target: sin(47.5 degrees)
  // is about 0.737 and passes 0.735, while 90 gives 0.707 and phase 2 would not come.
  object().set_rotation(engine::Quat::slerp(object().rotation(), target, dt * turnRate));
  const float y = object().rotation().y;
  if (panPhase == 0 && y < k_back_below) {
    targetYaw = 95;
    turnRate = 0.9f;
    panPhase = 1;
  } else if (panPhase == 1 && y > k_settle_above) {
    targetYaw = 90;
    turnRate = 0.9f;
    panPhase = 2;
  }
}
