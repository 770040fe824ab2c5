/*
 * Trigger events set atKeypad and show the dial keys; on_frame then reads the keys, turns the
 * dials and compares the code. A match either loads a scene directly or goes through UnLock, which
 * sets unlocked and so ends both the frame work and the answer to a new entry. IsGrumbald is
 * tested before IsSafeVallet throughout, so it wins if both are set.
 */
#include "story/levels/KeyPad.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "services/ads/AdController.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Thankyou.h"
#include "story/player/FirstPersonController.h"

void KeyPad::describe(engine::Describe<KeyPad>& d) {
  d.NS_FIELD(hintbutton)
      .NS_FIELD(showtext)
      .NS_FIELD(Text01)
      .NS_FIELD(_Thankyou)
      .NS_FIELD(ComputerRoomSmartDoor)
      .NS_FIELD(ValetTrigger)
      .NS_FIELD(Password)
      .NS_FIELD(IsSafeVallet)
      .NS_FIELD(IsGrumbald)
      .NS_FIELD(_Door_ThatwillGetUnLocked)
      .NS_FIELD(ClickSound)
      .NS_FIELD(UnLockedSound);
  story::describe_talk_parts(d, false);
  d.NS_FIELD(D1).required()
      .NS_FIELD(D2).required()
      .NS_FIELD(D3).required()
      .NS_FIELD(D4).required()
      .NS_STATE(D1N)
      .NS_STATE(D2N)
      .NS_STATE(D3N)
      .NS_STATE(D4N)
      .NS_STATE(atKeypad)
      .NS_FIELD(T).required()
      .NS_FIELD(U).required()
      .NS_FIELD(I).required()
      .NS_FIELD(Y).required()
      .NS_FIELD(entrethecode).required()
      .NS_STATE(unlocked)
      .NS_OP(UnLock)
      .NS_OP(Hint)
      .NS_OP(showhint)
      .loads("Warehouse3")
      .loads("AnimationChaseScene");
}

void KeyPad::on_first_frame() { story::hide(ValetTrigger); }

void KeyPad::show_dial_keys(bool on) {
  story::set_active(T, on);
  story::set_active(U, on);
  story::set_active(Y, on);
  story::set_active(I, on);
  story::set_active(entrethecode, on);
}

void KeyPad::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player") || unlocked) return;
  // The only place here that shows E directly: on entry, a plain or Grumbald keypad gets just its
  // dial keys.
  if (IsSafeVallet && !IsGrumbald) {
    if (ComputerRoomSmartDoor) ComputerRoomSmartDoor->DoorIsLocked = false;
    story::show(E);
  }
  atKeypad = true;
  show_dial_keys(true);
}

void KeyPad::on_trigger_exit(engine::Collider&) {
  // The Grumbald keypad stays in use once reached.
  if (!IsGrumbald) {
    atKeypad = false;
    story::hide(E);
  }
  show_dial_keys(false);
}

// Ten steps of 36 degrees make a full turn, so the model and the digit come round together: after
// 9, (9 + 1) % 10 gives 0. The digit counts on even when the dial object is not set.
void KeyPad::turn(engine::SceneObject* dial, int& digit) {
  if (dial) dial->rotate(IsGrumbald ? engine::Vec3{0, -36, 0} : engine::Vec3{0, 0, -36});
  story::play(ClickSound);
  digit = (digit + 1) % 10;
}

void KeyPad::on_frame() {
  if (unlocked) return;
  const engine::Input& in = input();

  if (!IsGrumbald) {
    if (atKeypad && in.pointer_pressed()) {
      story::show_player_remark(subtitle(), E, Text01);
      // Runs on each tap, not just the first, so the second speech is re-armed every time until
      // the code is entered.
      if (IsSafeVallet && _Thankyou) {
        _Thankyou->IsDone = false;
        _Thankyou->SpeackN = 2;
      }
    }
    // A dial key (or N, or walking) closes the line again. The pointer that
    // showed it is not one of those keys, or the line could never be read.
    if (in.key_pressed(engine::Key::N) || (atKeypad && in.any_key_other_than(engine::Key::Mouse0))) {
      // N gets here even when the player is away from the keypad; the other keys count only while
      // he is at it.
      story::hide(Subtitle);
      FirstPersonController::SpeedM = 1;
    }
  }

  if (!atKeypad) return;
  if (in.key_pressed(engine::Key::T)) turn(D1, D1N);
  if (in.key_pressed(engine::Key::Y)) turn(D2, D2N);
  if (in.key_pressed(engine::Key::U)) turn(D3, D3N);
  if (in.key_pressed(engine::Key::I)) turn(D4, D4N);

  // Compared every frame with no confirm key, so the code is accepted as soon as the last digit
  // turns into place. Dials turned 1, 2, 0 and 3 times from zero read 1203.
  if (entered_code() != Password) return;
  if (IsGrumbald) engine().load_scene("AnimationChaseScene");
  else UnLock();
}

// on_frame loads the Grumbald scene itself, so the IsGrumbald branch matters only when something
// else calls this.
void KeyPad::UnLock() {
  log().info("UnLocked!!");
  story::play(UnLockedSound);
  if (IsGrumbald) {
    log().info("ISGrumbald");
  } else if (IsSafeVallet) {
    engine().load_scene("Warehouse3");
  } else if (_Door_ThatwillGetUnLocked) {
    _Door_ThatwillGetUnLocked->DoorIsLocked = false;
  }
  unlocked = true;
}

// The text shows without waiting for a result from the ad call, and the 7 s count from here.
void KeyPad::Hint() {
  AdController::Call(engine(), &AdController::showrewared);
  story::show(showtext);
  AdController::Call(engine(), &AdController::InitializeRewardedAds);
  invoke("showhint", 7.0f);
}

void KeyPad::showhint() {
  story::hide(showtext);
  story::hide(hintbutton);
}
