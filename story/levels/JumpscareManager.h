#pragma once
// The restaurant owner's jump scare in the first warehouse: stepping into
// its volume freezes walking (looking goes on at half speed) as the owner
// leaps; 0.55 s later his face fills the screen and the camera shakes, and
// 2 s after that the warehouse starts again.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

class JumpscareManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> CameraShake;     // bool "Shake"
  engine::Ref<engine::SceneObject> JumpScareUI;
  engine::Ref<engine::SceneObject> CrabJump;     // the owner leaping
  engine::Ref<engine::SceneObject> ClawdorHead;  // the owner's face

  void on_first_frame() override;
  void on_trigger_enter(engine::Collider& other) override;

  void JumpScare();
  void RestartGame();

  static void describe(engine::Describe<JumpscareManager>& d);
};
