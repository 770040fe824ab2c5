/*
 * Gates the press on the shared game2_OpenDoor flag; once that is 1, the swing runs through
 * HingedDoor's accept, release and Toggle.
 */
#include "chapter/items/DoorGame2.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void DoorGame2::describe(engine::Describe<DoorGame2>& d) {
  d.NS_FIELD(typeGO);
  describe_door(d);
  d.looks_up("Canvas").spawns("UI/infobox").spawns("Sound/doorClose").spawns("Sound/SoundDoor2").spawns("Sound/doorOpen");
}

void DoorGame2::on_first_frame() {
  // The base must run first, as it reads closedAngle from the unturned hinge. With 0 read and
  // Angle at 90, the hinge then goes to 90, without a sound because Toggle is not used.
  HingedDoor::on_first_frame();
  if (Open) set_hinge(closedAngle + Angle);
}

void DoorGame2::press(bool in_reach) {
  if (VariblesGlobal::game2_OpenDoor != 1) {
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text50);
    sound_here("Sound/doorClose");
    return;
  }
  if (in_reach) accept();
}
