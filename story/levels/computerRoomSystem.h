#pragma once
// The old desktop computer in the computer room. Standing at it (its Trigger
// volume) shows the use hint until it has been used; the use gesture freezes
// walking and opens the computer's screen (PC_UI, holding the desktop that
// Windows98 runs). It is used once.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class Trigger;

class computerRoomSystem : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> ComputerGameOb;  // shown on a computer that starts out used
  engine::Ref<engine::SceneObject> PC_UI;           // the computer's screen
  engine::Ref<engine::SceneObject> E;               // the use hint
  engine::Ref<Trigger> _Trigger;                    // the volume at the desk
  bool promptShown = false;
  bool isDone = false;                              // the computer has been used

  void on_first_frame() override;
  void on_frame() override;

  static void describe(engine::Describe<computerRoomSystem>& d);
};
