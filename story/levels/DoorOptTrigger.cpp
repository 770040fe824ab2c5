/*
 * Keeps one presence flag, which the player's entry sets and any collider's exit clears.
 */
#include "story/levels/DoorOptTrigger.h"

#include "story/levels/SceneSwitches.h"

void DoorOptTrigger::describe(engine::Describe<DoorOptTrigger>& d) { d.NS_STATE(IsInside); }

void DoorOptTrigger::on_trigger_enter(engine::Collider& other) {
  if (story::is_player(other)) IsInside = true;
}

void DoorOptTrigger::on_trigger_exit(engine::Collider&) { IsInside = false; }
