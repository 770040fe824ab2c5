/*
 * Asks for the crowbar at both ends of the tap and replaces HingedDoor's two-way turn with a
 * one-way fall.
 */
#include "chapter/items/DoorReshetka.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace {
bool crowbar_held() { return VariblesGlobal::SelectObject == "Crowbar"; }
}  // namespace

void DoorReshetka::describe(engine::Describe<DoorReshetka>& d) {
  describe_door(d);
  d.looks_up("Canvas").spawns("UI/infobox").spawns("Sound/OpenMetal");
}

void DoorReshetka::press(bool in_reach) {
  if (!in_reach) return;
  if (crowbar_held()) accept();
  else chapter::ShowInfoBox(engine(), VariblesGlobalText::Text20);
}

bool DoorReshetka::release_allowed() const { return crowbar_held(); }

void DoorReshetka::turn(bool opening) {
  // Toggling an open grate only clears Open: it stays down.
  if (!opening) return;
  // The angle is absolute, counted from the closed angle of the first frame, while the drop below
  // is relative to the current position.
  set_hinge(closedAngle + Angle);
  object().translate({0, -k_drop, 0});
  // Colliders of other shapes are left as they are.
  for (auto* c : object().get_all<engine::Collider>())
    if (c->shape == engine::ColliderShape::Box) c->set_enabled(false);
}
