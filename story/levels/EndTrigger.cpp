/*
 * Loads the ending when a collider tagged "Player" enters, and ignores other colliders.
 */
#include "story/levels/EndTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

void EndTrigger::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag("Player")) engine().load_scene("EndAnimationWarehouse");
}
