#include "story/levels/Trigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

void Trigger::describe(engine::Describe<Trigger>& d) { d.NS_STATE(IsInside); }

// A collider tagged "Player" entering marks the player inside; any collider
// leaving clears the mark.
void Trigger::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag("Player")) IsInside = true;
}

void Trigger::on_trigger_exit(engine::Collider&) { IsInside = false; }
