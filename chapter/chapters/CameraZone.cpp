/*
 * Calls the grandfather by setting HumanPa::State2, which happens even if the icon is already up;
 * the find only prevents a second icon.
 */
#include "chapter/chapters/CameraZone.h"

#include "chapter/actors/HumanPa.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

namespace chapter {

void CameraZone::entered(engine::Collider&) {
  if (!HumanPa::CameraPosition) return;
  if (needs_cable_ && VariblesGlobal::Camera01 != 0) return;
  if (!engine().find("IcoCamera")) spawn_on_canvas(engine(), "UI/IcoCamera", "IcoCamera");
  HumanPa::State2 = 1;
}

}  // namespace chapter
