#pragma once
// The corridor scare: when the player first walks into the corridor volume
// the crab starts its run ("Go") with a creepy sound. The crab's animation
// may also start it (CrabGo) and remove the manager at its end (Destroy).
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class Trigger;

class TargetManegment : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> creepySound;
  engine::Ref<engine::Animator> CrabAnim;   // bool "Go"
  engine::Ref<Trigger> CorridorTrigger;     // optional

  bool corridorStarted = false;

  void on_frame() override;
  void CrabGo();
  void Destroy();

  static void describe(engine::Describe<TargetManegment>& d);
};
