#pragma once
// The computer's desktop. Its buttons call Error (an error box), Skip (the
// box goes, and comes back 10 s later) and DabbRoll: the computer plays a
// video, walking is released, and the computer room's door locks for 30 s.
//
// The video hides the desktop, and with it the only copy of the gate's
// code. So that a player who plays the video first can still read it, the
// computer can be used again once he has stepped away from the desk after
// the video: its screen closes (the desktop ready behind it) and the desk's
// use opens it again. The video plays on and every timing stays as it is.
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
  bool waitingForLeave = false;  // the video hid the desktop; re-armed once the player leaves the desk

  void on_first_frame() override;
  void on_frame() override;

  void Error();
  void Skip();
  void DabbRoll();
  void UnlockDoor();

  static void describe(engine::Describe<Windows98>& d);
};
