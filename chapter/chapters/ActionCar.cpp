/*
 * Handles taps on the car: the press is accepted within reach, and the release first uses up the
 * held part, then judges the car's state. The counts live in VariblesGlobal and are zeroed on the
 * first frame, so each visit starts with no wheels and no petrol.
 */
#include "chapter/chapters/ActionCar.h"

#include "chapter/chapters/EscapeZone.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"

void ActionCar::on_first_frame() {
  tap.find_player(engine());
  leftWheel = engine().find_including_inactive("NormalCar1_FrontLeftWheel");
  rightWheel = engine().find_including_inactive("NormalCar1_FrontRightWheel");
  if (leftWheel) leftWheel->set_active(false);
  if (rightWheel) rightWheel->set_active(false);
  VariblesGlobal::carKoleso = 0;
  VariblesGlobal::carBenzin = 0;
}

void ActionCar::on_pointer_down() {
  if (tap.pressed(object(), k_reach)) tap.accept(time().clock);
}

// Counts the wheel even when its object was not found, so the escape does not depend on the model
// being there.
void ActionCar::fit(engine::SceneObject* wheel) {
  if (wheel) wheel->set_active(true);
  ++VariblesGlobal::carKoleso;
  VariblesGlobal::SelectObject = "";
  chapter::spawn_sound(engine(), "Sound/SoundComplete");
}

void ActionCar::on_pointer_up() {
  if (!tap.released(object(), k_reach, time().clock)) return;
  // A reference, so the clearing done in fit is seen by the checks below. Fitting the second wheel
  // with petrol already in leaves held empty, and that tap ends at Text7.
  std::string& held = VariblesGlobal::SelectObject;
  if (held == "wheel1") {
    fit(leftWheel);
  } else if (held == "wheel2") {
    fit(rightWheel);
  } else if (held == "jerrycan") {
    ++VariblesGlobal::carBenzin;
    held = "";
    chapter::spawn_sound(engine(), "Sound/SoundComplete");
  }
  // In the same tap: what is still missing, or the drive off.
  if (VariblesGlobal::carKoleso < 2) {
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text5);
  } else if (VariblesGlobal::carBenzin == 0) {
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text6);
  } else if (held == "keycar") {
    chapter::record_escape(engine(), VariblesGlobal::Achievement1, 1);
    engine().load_scene("final");
  } else {
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text7);
  }
}
