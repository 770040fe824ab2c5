/*
 * Tests for the screwdriver at the press only, then lets HingedDoor toggle, adding a slide to the
 * swing.
 */
#include "chapter/items/DoorSafe.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void DoorSafe::describe(engine::Describe<DoorSafe>& d) {
  describe_door(d);
  d.looks_up("Canvas").spawns("UI/infobox").spawns("Sound/safeclick");
}

void DoorSafe::press(bool in_reach) {
  if (!in_reach) return;
  if (VariblesGlobal::SelectObject == "Screwdriver") accept();
  else chapter::ShowInfoBox(engine(), VariblesGlobalText::Text12);
}

void DoorSafe::turn(bool opening) {
  HingedDoor::turn(opening);
  // The slide is relative, so it relies on Toggle alternating: +1.34 and then -1.34 bring the door
  // back to where it began.
  object().translate({opening ? k_slide : -k_slide, 0, 0});
}
