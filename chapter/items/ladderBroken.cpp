/*
 * Replaces the broken ladder with a mended one that is in the scene from the start and hidden at
 * set-up.
 */
#include "chapter/items/ladderBroken.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void ladderBroken::describe(engine::Describe<ladderBroken>& d) {
  chapter::describe_pickup(d);
  d.NS_STATE(longLadder).looks_up("ladderLong811u82").spawns("Sound/SoundComplete");
}

bool ladderBroken::gate() const {
  return VariblesGlobal::SelectObject == "Molotok" && VariblesGlobal::game2_Gvozdi > 0;
}

void ladderBroken::refuse() { notice(VariblesGlobalText::Text44); }

void ladderBroken::set_up() {
  // The reference is kept before hiding, and Take uses it instead of searching again.
  longLadder = engine().find("ladderLong811u82");
  if (longLadder) longLadder->set_active(false);
}

void ladderBroken::Take() {
  // The sound needs this object's position, so it is spawned before remove().
  chapter::spawn_sound(engine(), "Sound/SoundComplete", object().position());
  if (longLadder) longLadder->set_active(true);
  remove();
}
