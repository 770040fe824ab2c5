#pragma once
// The computer's desktop. Its buttons call Error (an error box), Skip (the
// box goes, and comes back 10 s later) and DabbRoll: the computer plays a
// video, walking is released, and the computer room's door locks for 30 s.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class SmartDoor;
class computerRoomSystem;

class Windows98 : public engine::Behaviour {
 public:
  engine::Ref<computerRoomSystem> _computerRoomSystem;
  engine::Ref<engine::SceneObject> NormalComputer;   // the computer showing its desktop
  engine::Ref<engine::SceneObject> ComputerWithVid;  // the computer playing the video
  engine::Ref<SmartDoor> _SmartDoor;                 // the computer room's door
  engine::Ref<engine::SceneObject> windowsUI;        // the desktop
  engine::Ref<engine::SceneObject> ErrorUI;          // the error box
  engine::Ref<engine::AudioSource> ErrorSound, ClickSound;
  bool videoShown = false;

  void on_first_frame() override;

  void Error();
  void Skip();
  void DabbRoll();
  void UnlockDoor();

  static void describe(engine::Describe<Windows98>& d);
};
