/*
 * Moves the tool between the world and the player's hand, with HasTool telling a take from a
 * put-back and IsDone closing the volume after either. The cage shares in this through the two
 * IsDone flags, each side clearing the other's.
 */
#include "story/levels/PickUpTool.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/TriggerNibbet.h"
#include "story/player/FirstPersonController.h"

using story::hide;
using story::show;

void PickUpTool::describe(engine::Describe<PickUpTool>& d) {
  d.NS_FIELD(Text01)
      .NS_FIELD(_TriggerNibbet).required()
      .NS_FIELD(PickUpSound).required()
      .NS_FIELD(ToolOnPlayerHand).required()
      .NS_FIELD(Tool).required()
      .NS_FIELD(E).required()
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(PlayerText).required()
      .NS_FIELD(PlayerTextGB).required()
      .NS_FIELD(InkyTextGB).required()
      .NS_FIELD(IsInside)
      .NS_FIELD(IsDone)
      .NS_FIELD(HasTool);
}

void PickUpTool::on_first_frame() { hide(ToolOnPlayerHand); }

void PickUpTool::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player") || IsInside || IsDone) return;
  show(E);
  IsInside = true;
}

void PickUpTool::on_trigger_exit(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  IsInside = false;
  hide(E);
}

void PickUpTool::on_frame() {
  if (!input().pointer_released() || !IsInside) return;
  // Every gesture in the volume first dismisses the line of a take.
  hide(Subtitle);
  // Walking is released before the branches below, since a take freezes it again through
  // show_player_remark.
  FirstPersonController::SpeedM = 1;
  // After a take, the next gesture ends here: the line is gone, walking is back and the tool stays
  // in hand.
  if (IsDone) return;
  if (HasTool) {
    show(Tool);
    hide(ToolOnPlayerHand);
    HasTool = false;
    IsDone = true;
    story::play(PickUpSound);
    return;
  }
  story::show_player_remark({Subtitle, PlayerText, PlayerTextGB, nullptr, InkyTextGB}, E, Text01);
  hide(Tool);
  show(ToolOnPlayerHand);
  HasTool = true;
  // Taking the tool arms the cage for the freeing.
  if (_TriggerNibbet) _TriggerNibbet->IsDone = false;
  story::play(PickUpSound);
  // IsInside stays set, so the gesture that dismisses the line is still accepted without a new
  // entry.
  IsDone = true;
}
