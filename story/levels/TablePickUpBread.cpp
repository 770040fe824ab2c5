/*
 * Turns one use of the bread table into one of four outcomes, chosen from the stove's flags
 * PlayerHasBurger, Baked and HasBread. The finishing outcome reaches into the other behaviours
 * directly: it clears the counter's IsDone and the door's lock, and sets the BurgerIsCompleated
 * that the counter reads at each step. Without a stove reference a use does nothing.
 */
#include "story/levels/TablePickUpBread.h"

#include "engine/core/Engine.h"
#include "story/levels/KitchenTableGaz.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/TableColliderLevel3.h"
#include "story/player/FirstPersonController.h"

using story::hide;
using story::show;

void TablePickUpBread::describe(engine::Describe<TablePickUpBread>& d) {
  d.NS_FIELD(Text01).NS_FIELD(Text02)
      .NS_FIELD(BreadHighlighter).required()
      .NS_FIELD(DoorHighlighter).required()
      .NS_FIELD(_TableCollider).required()
      .NS_FIELD(_SmartDoor).required()
      .NS_STATE(IsInside)
      .NS_FIELD(E).required()
      .NS_STATE(IsDone)
      .NS_FIELD(PlayerFirstBread).required()
      .NS_FIELD(PlayerSecondBread).required()
      .NS_FIELD(SmallBread).required()
      .NS_FIELD(BigBread).required()
      .NS_STATE(burgerAssembled)
      .NS_FIELD(_KitchenTableGaz).required()
      .NS_FIELD(Subtitle).required()
      .NS_FIELD(SpaceToSkip).required()
      .NS_FIELD(PlayerTextGameobject).required()
      .NS_FIELD(PlayerText).required()
      .NS_STATE(canSkip)
      .NS_STATE(BurgerIsCompleated)
      .NS_OP(YouCanSkip)
      .NS_OP(YouCanNotSkip);
}

// Nothing is in hand at the start; use_station shows each of these when it is earned.
void TablePickUpBread::on_first_frame() {
  hide(PlayerFirstBread);
  hide(PlayerSecondBread);
}

// The box is hidden whichever collider leaves, as other isn't tested here.
void TablePickUpBread::on_trigger_exit(engine::Collider& other) {
  KitchenStation::on_trigger_exit(other);
  hide(Subtitle);
}

void TablePickUpBread::use_station() {
  KitchenTableGaz* stove = _KitchenTableGaz;
  if (!stove) return;
  // This test must come before the one for PlayerHasBurger alone, or a cooked patty would get
  // Text02, the answer for a raw one.
  if (stove->PlayerHasBurger && stove->Baked) {
    // The cooked patty is on the bun: the top bun finishes the burger.
    hide(E);
    hide(BigBread);
    show(PlayerSecondBread);
    BurgerIsCompleated = true;
    FirstPersonController::SpeedM = 1;
    // From here on spent() returns true.
    burgerAssembled = true;
    if (_TableCollider) _TableCollider->IsDone = false;
    if (_SmartDoor) _SmartDoor->DoorIsLocked = false;
    hide(BreadHighlighter);
    show(DoorHighlighter);
  } else if (stove->PlayerHasBurger) {
    player_line(Text02);  // the raw patty is still in hand
  } else if (!stove->HasBread) {
    show(PlayerFirstBread);
    hide(SmallBread);
    stove->HasBread = true;
    hide(E);
    IsDone = true;
    hide(BreadHighlighter);
  } else {
    player_line(Text01);
  }
}

void TablePickUpBread::player_line(const std::string& text) {
  show_player_line(text);
  show(SpaceToSkip);
  hide(BreadHighlighter);
}
