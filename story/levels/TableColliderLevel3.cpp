/*
 * Drives the counter talk and the scare that follows it. show_step branches on SpeackN and, in
 * stage 1, on whether the burger is finished. Stage 1 ends by giving the player control again,
 * while stage 2 ends by taking it away and starting a chain of delayed calls, StartAnimation,
 * JumpScare and RestartGame, each queueing the next. The delays add up to 2 + 4 + 2 = 8 s from the
 * end of the talk to the scene load.
 */
#include "story/levels/TableColliderLevel3.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/TablePickUpBread.h"
#include "story/player/FirstPersonController.h"

using story::hide;
using story::show;

void TableColliderLevel3::describe(engine::Describe<TableColliderLevel3>& d) {
  d.NS_FIELD(Text01).NS_FIELD(Text02).NS_FIELD(Text03).NS_FIELD(Text04).NS_FIELD(Text05)
      .NS_FIELD(Text06).NS_FIELD(Text07).NS_FIELD(Text08).NS_FIELD(Text09).NS_FIELD(Text10)
      .NS_FIELD(Text11).NS_FIELD(Text12).NS_FIELD(Text13).NS_FIELD(Text14)
      .NS_FIELD(SitHighlighter).required()
      .NS_FIELD(TableHighlighter).required()
      .NS_FIELD(KitchenDoorHighlighter).required()
      .NS_FIELD(GazHighlighter).required()
      .NS_FIELD(PlayerTextGB).required()
      .NS_FIELD(JumpScareUI).required()
      .NS_FIELD(ClawdorHead).required()
      .NS_FIELD(TableCamGB).required()
      .NS_FIELD(PlayerGB).required()
      .NS_FIELD(MrClawdor).required()
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(E).required()
      .NS_FIELD(InkyTextGameobject).required()
      .NS_FIELD(SitDownCollider).required()
      .NS_FIELD(PlayerText).required()
      .NS_FIELD(InkyText).required()
      .NS_FIELD(BackGroundMusic).required()
      .NS_FIELD(CamShake).required()
      .NS_FIELD(_TablePickUpBread).required()
      .NS_FIELD(_SmartDoor).required()
      .NS_STATE(IsClose)
      .NS_STATE(IsDone)
      .NS_STATE(PlayerCanSit)
      .NS_STATE(SpeackN)
      .NS_STATE(subN)
      .NS_STATE(lineShown)
      .NS_STATE(canSkip)
      .NS_STATE(musicSlowing)
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip)
      .NS_OP(ClawdyPattySelected)
      .NS_OP(StartAnimation)
      .NS_OP(JumpScare)
      .NS_OP(RestartGame)
      .loads("Warehouse2");
}

void TableColliderLevel3::on_first_frame() {
  hide(GazHighlighter);
  hide(KitchenDoorHighlighter);
  show(TableHighlighter);
  hide(JumpScareUI);
  hide(TableCamGB);
  hide(ClawdorHead);
  hide(MrClawdor);
  reset_talk();
  hide(SitHighlighter);
}

void TableColliderLevel3::on_frame() {
  // The pitch drops by 0.25 per second, so from 1.0 it takes about 3.6 s to reach 0.1. The test
  // comes before the step, so the last one may land just below: 0.104 with a delta of 0.02 s gives
  // 0.099.
  if (musicSlowing && BackGroundMusic && BackGroundMusic->pitch > 0.1f)
    BackGroundMusic->pitch += time().delta * -0.25f;

  const bool use = input().pointer_released();
  begin_talk(use);
  run_talk(use, 11);
}

void TableColliderLevel3::show_step(int k) {
  if (SpeackN == 1) {
    // Whether the burger is finished is read as each step is shown.
    const bool burger = _TablePickUpBread && _TablePickUpBread->BurgerIsCompleated;
    // With the burger the talk has only steps 1 and 2. The return below keeps it out of the longer
    // switch, where step 1 would replace Text04 with Text01.
    if (burger) {
      if (k == 1) {
        show_line(Speaker::Cashier, Text04);
        // The flag goes up while the line is still on screen; end_stage1 switches the seat's
        // collider on afterwards.
        PlayerCanSit = true;
        show(SitHighlighter);
      } else if (k == 2) {
        end_stage1();
      }
      return;
    }
    switch (k) {
      case 1: show_line(Speaker::Cashier, Text01); break;
      case 2: show_line(Speaker::Cashier, Text02); break;
      case 3:
        show_line(Speaker::Cashier, Text03);
        show(KitchenDoorHighlighter);
        show(GazHighlighter);
        break;
      case 4: end_stage1(); break;
      default: break;
    }
    return;
  }
  if (SpeackN == 2) {
    // Cashier and player take turns from Text05 (cashier) to Text14 (player).
    static const std::string TableColliderLevel3::* const kStage2[] = {
        &TableColliderLevel3::Text05, &TableColliderLevel3::Text06, &TableColliderLevel3::Text07,
        &TableColliderLevel3::Text08, &TableColliderLevel3::Text09, &TableColliderLevel3::Text10,
        &TableColliderLevel3::Text11, &TableColliderLevel3::Text12, &TableColliderLevel3::Text13,
        &TableColliderLevel3::Text14};
    // Steps count from 1 and the array from 0: step 1 shows kStage2[0], Text05, as the cashier,
    // step 10 shows kStage2[9], Text14, as the player, and step 11 has no line and ends the stage.
    if (k >= 1 && k <= 10)
      show_line(k % 2 == 1 ? Speaker::Cashier : Speaker::Player, this->*kStage2[k - 1]);
    else if (k == 11)
      end_stage2();
  }
}

// Shared by both stage 1 talks, reached at step 4 without the burger and at step 2 with it.
void TableColliderLevel3::end_stage1() {
  close_talk();
  show(SitDownCollider);
  FirstPersonController::SpeedM = 1;
  if (_SmartDoor) _SmartDoor->DoorIsLocked = false;
}

// The reverse of end_stage1: seat collider off, walking speed 0, door locked. The speed stays 0
// through the whole scare, until RestartGame.
void TableColliderLevel3::end_stage2() {
  close_talk();
  hide(SitDownCollider);
  FirstPersonController::SpeedM = 0;
  if (_SmartDoor) _SmartDoor->DoorIsLocked = true;
  hide(PlayerGB);
  show(TableCamGB);
  musicSlowing = true;
  invoke("StartAnimation", 2.0f);
}

void TableColliderLevel3::StartAnimation() {
  show(MrClawdor);
  invoke("JumpScare", 4.0f);
}

void TableColliderLevel3::JumpScare() {
  show(ClawdorHead);
  hide(MrClawdor);
  show(JumpScareUI);
  invoke("RestartGame", 2.0f);
  if (CamShake) CamShake->set_bool("Shake", true);
}

void TableColliderLevel3::RestartGame() {
  engine().load_scene("Warehouse2");
  // SpeedM belongs to the class and not to one player object, so the 0 set by end_stage2 could
  // outlast the scene change if it weren't put back here.
  FirstPersonController::SpeedM = 1;
}
