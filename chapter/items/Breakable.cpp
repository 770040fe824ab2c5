/*
 * Compares the held selection with the tool named in the traits at the press; the release then
 * breaks the object without testing the tool again.
 */
#include "chapter/items/Breakable.h"

#include "chapter/actors/HumanMa.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace chapter {

bool Breakable::gate() const { return VariblesGlobal::SelectObject == traits_.tool; }

void Breakable::refuse() { notice(*traits_.notice); }

void Breakable::Take() {
  engine::Engine& e = engine();
  // Rubble and sound both start from this one position; only the rubble adds the offset.
  const engine::Vec3 here = object().position();
  if (calls_grandmother() && tap.player) HumanMa::PositionGo = tap.player->position();
  if (engine::SceneObject* rubble = e.spawn(traits_.rubble)) rubble->set_position(here + traits_.rubbleOffset);
  spawn_sound(e, traits_.sound, here);
  remove();
}

}  // namespace chapter
