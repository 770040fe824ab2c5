#pragma once
// The sequencer of the cut-scene in which the cook breaks through the
// warehouse gate: the animation's events call its operations at their
// frames (sounds, the alarm, the gate and the cook's animators, the splash)
// and its last event loads the chase "Warehouse4". On its own it only
// switches the alarm off, clears the sprint hint's flag (the chase starts
// without the hint until the player is caught once) and splashes 19.5 s in.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleEffect;
}  // namespace engine

class FlashingAlarm;

class AnimationManager : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> WarningSFX, GhrrrSFX;
  engine::Ref<FlashingAlarm> _FlashingAlarm;
  engine::Ref<engine::AudioSource> SquishSFX, MetalHitSFX, Smash2SFX, Walking2SFX, YESSFX, FadeUpSFX, AlarmSFX,
      Walking3SFX, FastDoorOpeningSFX, VERYFastDoorgSFX;
  engine::Ref<engine::Animator> DoorAnim;      // the gate; bool "Open"
  engine::Ref<engine::Animator> FizzwickAnim;  // the cook; bool "FizzCome"
  engine::Ref<engine::ParticleEffect> SplashP;

  void on_first_frame() override;

  // Animation events.
  void Splash();
  void MetalHit();
  void Smashh2();
  void WalkingSFX();
  void MuteWalking();
  void YESSS();
  void FadeUp();
  void Alarm();
  void Walking();
  void Walking3Stop();
  void OpenDoor();
  void FizzwickComeThrugh();
  void CloseGate();
  void GRRR();
  void RobotWarn();
  void EndOfAnimation();

  static void describe(engine::Describe<AnimationManager>& d);
};
