#pragma once
// The chaser (the cook). Released by TriggerForStartChase (or, as a
// cut-scene chaser, walking by itself a second after its scene starts), it
// walks after the player on its navigation agent, and a player who touches
// its trigger volume is caught: the camera shakes, the flash and the cook's
// face fill the screen, the death panel (reard) shows, walking and looking
// stop, and the next level start shows the sprint hint (DiedOnce). The game
// stays frozen on the panel until one of its choices reloads the chase.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class AudioSource;
class NavAgent;
}  // namespace engine

class enemy : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> reard;             // the death panel
  bool IsEndAnimation = false;                        // a cut-scene chaser: walks by itself, never kills
  engine::Ref<engine::NavAgent> navigationAgent;
  engine::Ref<engine::SceneObject> Player;
  bool FollowPlayer = false;
  engine::Ref<engine::AudioSource> FootstepSound;
  engine::Ref<engine::Animator> FizAnim;              // bool "Walk"
  engine::Ref<engine::Animator> CamShakeAnim;         // bool "Shake"
  engine::Ref<engine::SceneObject> FlashUI;
  engine::Ref<engine::SceneObject> FizzwickHead;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;

  void Come();
  void FootStep();
  void Jumpscare();
  // The death panel's choices.
  void ResestartGame();
  void mainmenu();

  static void describe(engine::Describe<enemy>& d);

 private:
  void reload_chase();
};
