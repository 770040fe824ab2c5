#pragma once
// The opening of a level in which the player wakes up: the sleeping view
// holds for 11.5 s, then the player stands there. With DebugMode the player
// is there at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class wakeUpManager : public engine::Behaviour {
 public:
  bool DebugMode = false;
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::SceneObject> SleepingCam;

  void on_create() override;
  void SpawnPlayer();

  static void describe(engine::Describe<wakeUpManager>& d);
};
