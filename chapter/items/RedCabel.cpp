/*
 * Prepares the scene on the first frame and acts on the same stored scene name when the cable is
 * cut. The cut reaches other code through the shared flags Camera01 and game2_OpenDoor, the second
 * of which DoorGame2 reads at each press.
 */
#include "chapter/items/RedCabel.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void RedCabel::describe(engine::Describe<RedCabel>& d) {
  chapter::describe_pickup(d);
  d.NS_STATE(activeScene).NS_STATE(greenCodeDoor).spawns("sound/SoundElectricalReset");
}

bool RedCabel::gate() const { return VariblesGlobal::SelectObject == "Kusachki"; }

void RedCabel::set_up() {
  activeScene = engine().scene_name();
  if (activeScene == "game2") {
    // The reference is kept from before the door is hidden, so Take can show it without searching
    // again.
    greenCodeDoor = engine().find("CodeDoorGreen");
    if (greenCodeDoor)
      greenCodeDoor->set_active(false);
    else
      log().error("RedCabel: no scene object \"CodeDoorGreen\" in \"game2\"");
  }
}

void RedCabel::Take() {
  if (activeScene == "game") {
    VariblesGlobal::Camera01 = 1;
  } else if (activeScene == "game2") {
    VariblesGlobal::game2_OpenDoor = 1;
    chapter::spawn_sound(engine(), "sound/SoundElectricalReset", object().position());
    // Null when the first-frame search failed; the flag and the sound above do not depend on it.
    if (greenCodeDoor) greenCodeDoor->set_active(true);
  }
  remove();
}
