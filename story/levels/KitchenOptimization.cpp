#include "story/levels/KitchenOptimization.h"

#include "engine/core/Engine.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Trigger.h"

using story::hide;
using story::show;

namespace {
constexpr float kHideDelay = 0.4f;
}

void KitchenOptimization::describe(engine::Describe<KitchenOptimization>& d) {
  d.NS_FIELD(Door).required()
      .NS_FIELD(KitchenTrigger).required()
      .NS_FIELD(OutSideTrigger).required()
      .NS_FIELD(KitchenObjects).required()
      .NS_FIELD(OutSideObjects).required()
      .NS_STATE(sideHidden)
      .NS_OP(HideOutSide)
      .NS_OP(HideKitchen);
}

void KitchenOptimization::on_first_frame() {
  hide(KitchenObjects);
  show(OutSideObjects);
}

void KitchenOptimization::on_frame() {
  if (!Door || !KitchenTrigger || !OutSideTrigger) return;
  const bool inKitchen = KitchenTrigger->IsInside;
  const bool outside = OutSideTrigger->IsInside;
  if (Door->isOpen) {
    // Through an open door both sides can be seen, wherever the player
    // opened it from: the volumes stay clear of the door's swing, so a
    // player who walks right up to the door opens it from neither, and the
    // side he came back to would otherwise stay hidden around him.
    show(KitchenObjects);
    show(OutSideObjects);
    sideHidden = false;
    return;
  }
  if (sideHidden) return;
  if (inKitchen) {
    show(KitchenObjects);
    invoke("HideOutSide", kHideDelay);
    sideHidden = true;
  } else if (outside) {
    invoke("HideKitchen", kHideDelay);
    sideHidden = true;
  }
}

void KitchenOptimization::HideOutSide() { hide(OutSideObjects); }

void KitchenOptimization::HideKitchen() { hide(KitchenObjects); }
