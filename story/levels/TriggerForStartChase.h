#pragma once
// The line that releases the chaser: on the frame after the player first
// crosses it, the chaser appears and walks after him, and the open doors
// behind (OldDoors) give way to closed ones (NewDoors). It happens once.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

class enemy;

class TriggerForStartChase : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> EnemyOB;  // the chaser's object
  engine::Ref<enemy> _enemy;
  bool playerEntered = false;
  bool chaseStarted = false;
  engine::Ref<engine::SceneObject> OldDoors;  // the open doors
  engine::Ref<engine::SceneObject> NewDoors;  // the closed doors
  engine::Ref<engine::Animator> FizAnim;      // the chaser's body; bool "Walk"

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void describe(engine::Describe<TriggerForStartChase>& d);

 private:
  // The crossing was seen in this frame's physics: the chase starts on the next frame.
  bool enteredThisFrame_ = false;
};
