/*
 * Decides at the warehouse exit whether the player may leave or only hears a remark. The trigger
 * handlers keep IsInside, and on_frame reads it together with a pointer release. The first use of
 * a visit either schedules ExitingWarehouse or shows the line, depending on HasPatty; leaving the
 * volume re-arms the exit.
 */
#include "story/levels/ExitWarehouse.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "services/ads/AdController.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/PattyPickUp.h"
#include "story/player/FirstPersonController.h"

void ExitWarehouse::describe(engine::Describe<ExitWarehouse>& d) {
  d.NS_FIELD(Text01)
      .NS_FIELD(_PattyPickUp).required()
      .NS_FIELD(E_UI).required()
      .NS_STATE(IsInside)
      .NS_FIELD(FadeInScreen).required()
      .NS_FIELD(DoorSound)
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(PlayerGB).required()
      .NS_FIELD(PlayerText).required()
      .NS_STATE(usedThisVisit)
      .NS_OP(ExitingWarehouse)
      .loads("level3");
}

void ExitWarehouse::on_first_frame() {
  story::hide(FadeInScreen);
  story::play(DoorSound);
}

void ExitWarehouse::on_trigger_enter(engine::Collider& other) {
  // The IsInside test keeps a repeated entry from bringing back a hint that a use has already
  // hidden.
  if (!other.object().compare_tag("Player") || IsInside) return;
  IsInside = true;
  story::show(E_UI);
}

void ExitWarehouse::on_trigger_exit(engine::Collider&) {
  IsInside = false;
  story::hide(E_UI);
  story::hide(Subtitle);
  usedThisVisit = false;
}

void ExitWarehouse::on_frame() {
  if (!IsInside || !input().pointer_released()) return;
  // Any use closes a line shown by the previous one.
  story::hide(Subtitle);
  // Comes before the usedThisVisit test, so that a second press can release the walk frozen by the
  // remark.
  FirstPersonController::SpeedM = 1;
  if (usedThisVisit) return;
  usedThisVisit = true;
  story::hide(E_UI);
  // An unset _PattyPickUp counts as having no patty and leads to the remark.
  if (_PattyPickUp && _PattyPickUp->HasPatty) {
    log().info("Spaming?");
    story::show(FadeInScreen);
    FirstPersonController::SpeedM = 0;
    // Scheduled at most once per visit, because usedThisVisit is already set.
    invoke("ExitingWarehouse", 1.0f);
    story::play(DoorSound);
  } else {
    story::show(Subtitle);
    story::show(PlayerGB);
    story::set_text(PlayerText, Text01);
    FirstPersonController::SpeedM = 0;
  }
}

void ExitWarehouse::ExitingWarehouse() {
  AdController::Call(engine(), &AdController::showinters);
  engine().load_scene("level3");
  // Restores the static SpeedM that on_frame set to 0, so that walking works in the next level.
  FirstPersonController::SpeedM = 1;
}
