/*
 * Polls the door and the patty each frame and, the first time both conditions hold, shows Fizzwick
 * and schedules his removal. The two may come true in either order.
 */
#include "story/levels/FizzJumpManager.h"

#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/PattyPickUp.h"
#include "story/levels/SmartDoor.h"

void FizzJumpManager::describe(engine::Describe<FizzJumpManager>& d) {
  d.NS_FIELD(Fizzwick).required()
      .NS_FIELD(WarehouseDoor).required()
      .NS_FIELD(_PattyPickUp).required()
      .NS_OP(DestroyFizzwick);
}

void FizzJumpManager::on_first_frame() { story::hide(Fizzwick); }

void FizzJumpManager::on_frame() {
  if (!Fizzwick || jumped_ || !WarehouseDoor || !_PattyPickUp) return;
  if (WarehouseDoor->isOpen && _PattyPickUp->HasPatty) {
    story::show(Fizzwick);
    invoke("DestroyFizzwick", 0.3f);
    // Without this latch each further frame with the door open would schedule another removal.
    jumped_ = true;
  }
}

void FizzJumpManager::DestroyFizzwick() {
  if (Fizzwick) engine().destroy(*Fizzwick);
}
