#pragma once
// A code keypad with four digit dials, in three kinds:
// - plain: the right code unlocks _Door_ThatwillGetUnLocked;
// - vault (IsSafeVallet): reaching it unlocks the computer room's door, the
//   player's remark at it re-arms the freed villain's thanks for his second
//   speech, and the right code loads "Warehouse3";
// - Grumbald (IsGrumbald): the dials turn about their local Y axis, the
//   player keeps working the keypad after stepping off it, and the right
//   code loads "AnimationChaseScene".
// While the player is at the keypad the on-screen dial keys T, Y, U and I
// turn dials 1 to 4 (each press: -36 degrees, the digit 0..9 and round
// again). The entered code is D1N D2N D3N D4N read as a four-digit number.
// The hint button shows the hint text for 7 s after a rewarded ad, whether
// the ad played or not.
//
// The use hint and the subtitle box with the player's remark are the talk
// parts of the warehouses (TalkParts).
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "story/levels/TalkParts.h"

class SmartDoor;
class Thankyou;

class KeyPad : public engine::Behaviour, public story::TalkParts {
 public:
  engine::Ref<engine::SceneObject> hintbutton;  // the hint button
  engine::Ref<engine::SceneObject> showtext;    // the hint text
  std::string Text01;                           // the player's line when tapping the keypad
  engine::Ref<Thankyou> _Thankyou;              // vault: re-armed for the second speech
  engine::Ref<SmartDoor> ComputerRoomSmartDoor; // vault: unlocked when the player reaches the keypad
  engine::Ref<engine::SceneObject> ValetTrigger;// optional: switched off on the first frame
  int Password = 0;                             // 0..9999
  bool IsSafeVallet = false;
  bool IsGrumbald = false;
  engine::Ref<SmartDoor> _Door_ThatwillGetUnLocked;  // plain: unlocked by the code
  engine::Ref<engine::AudioSource> ClickSound, UnLockedSound;
  engine::Ref<engine::SceneObject> D1, D2, D3, D4;  // the dials
  int D1N = 0, D2N = 0, D3N = 0, D4N = 0;           // their digits
  bool atKeypad = false;
  engine::Ref<engine::SceneObject> T, U, I, Y;      // the on-screen dial keys
  engine::Ref<engine::SceneObject> entrethecode;    // "enter the code"
  bool unlocked = false;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void UnLock();
  // The hint button.
  void Hint();
  // Run by a delayed call 7 s after Hint: the hint and its button go.
  void showhint();

  // The code the dials show.
  int entered_code() const { return D1N * 1000 + D2N * 100 + D3N * 10 + D4N; }

  static void describe(engine::Describe<KeyPad>& d);

 private:
  void show_dial_keys(bool on);
  void turn(engine::SceneObject* dial, int& digit);
};
