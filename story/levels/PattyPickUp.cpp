/*
 * Hands the patty over once per scene run: entering the volume arms the gesture, and the gesture
 * swaps the highlights and sets HasPatty, which then shuts out both further entries and further
 * gestures.
 */
#include "story/levels/PattyPickUp.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "story/levels/LevelHelpers.h"

using story::hide;
using story::show;

void PattyPickUp::describe(engine::Describe<PattyPickUp>& d) {
  d.NS_FIELD(Highlighter).required()
      .NS_FIELD(DoorHighlighter).required()
      .NS_STATE(HasPatty)
      .NS_FIELD(patty).required()
      .NS_FIELD(E_UI).required()
      .NS_STATE(IsInside)
      .NS_FIELD(pickUpSound).required();
}

void PattyPickUp::on_first_frame() {
  show(Highlighter);
  hide(DoorHighlighter);
  hide(patty);
  HasPatty = false;
}

void PattyPickUp::on_trigger_enter(engine::Collider& other) {
  // Testing HasPatty here keeps the hint from showing again after the pick-up.
  if (HasPatty || !other.object().compare_tag("Player")) return;
  IsInside = true;
  show(E_UI);
}

void PattyPickUp::on_trigger_exit(engine::Collider&) {
  // Any collider that leaves ends the visit, not only the player's.
  IsInside = false;
  hide(E_UI);
}

void PattyPickUp::on_frame() {
  if (!input().pointer_released() || !IsInside || HasPatty) return;
  show(patty);
  story::play(pickUpSound);
  HasPatty = true;
  IsInside = false;
  hide(Highlighter);
  show(DoorHighlighter);
}
