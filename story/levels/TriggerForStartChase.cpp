/*
 * Holds the chaser back until the player crosses a line, then swaps the doors and sets him
 * walking. The first frame puts the scene in its waiting state, the trigger callback only records
 * the crossing, and on_frame acts on it once.
 */
#include "story/levels/TriggerForStartChase.h"

#include "engine/anim/Animator.h"
#include "story/levels/SceneSwitches.h"
#include "story/levels/enemy.h"

void TriggerForStartChase::describe(engine::Describe<TriggerForStartChase>& d) {
  d.NS_FIELD(EnemyOB).required()
      .NS_FIELD(_enemy).required()
      .NS_STATE(playerEntered)
      .NS_STATE(chaseStarted)
      .NS_FIELD(OldDoors).required()
      .NS_FIELD(NewDoors).required()
      .NS_FIELD(FizAnim).required();
}

void TriggerForStartChase::on_first_frame() {
  story::set_active(EnemyOB, false);
  story::set_active(OldDoors, true);
  story::set_active(NewDoors, false);
  if (_enemy) _enemy->FollowPlayer = false;
}

void TriggerForStartChase::on_trigger_enter(engine::Collider& other) {
  if (story::is_player(other) && !playerEntered && !chaseStarted) {
    playerEntered = true;
    enteredThisFrame_ = true;
  }
}

void TriggerForStartChase::on_frame() {
  if (!playerEntered || chaseStarted) return;
  // The first on_frame after the crossing only clears this flag; the second gets past it and sets
  // chaseStarted, which closes the guard above for good.
  if (enteredThisFrame_) {
    enteredThisFrame_ = false;
    return;
  }
  story::set_active(EnemyOB, true);
  chaseStarted = true;
  if (_enemy) _enemy->FollowPlayer = true;
  story::set_active(OldDoors, false);
  story::set_active(NewDoors, true);
  if (FizAnim) FizAnim->set_bool("Walk", true);
}
