/*
 * Puts the player into hiding through the press and release of one tap. The press is checked for
 * reach and for grandparents who see him, and only then accepted; the release asks the tap helper
 * again and does the hiding. Hide() passes its result on through the globals PlayerHide and
 * HumanMa::PositionGo and through the camera it switches on.
 */
#include "chapter/actors/CameraHide.h"

#include "chapter/actors/HumanMa.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/ShowInfoBox.h"
#include "chapter/ui/ShowMe.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/physics/Camera.h"

void CameraHide::describe(engine::Describe<CameraHide>& d) {
  d.NS_FIELD(CallGrandMA).NS_STATE(hideCamera).spawns("UI/icoShowMe").spawns("Sound/SoundCabinet");
  chapter::describe_tap<CameraHide>(d, &CameraHide::tap);
}

void CameraHide::on_first_frame() {
  tap.find_player(engine());
  hideCamera = object().get<engine::Camera>();
  if (!hideCamera) hideCamera = object().get_in_children<engine::Camera>(true);
  if (hideCamera)
    hideCamera->set_enabled(false);
  else
    log().error("CameraHide on " + object().path() + " has no camera of its own to look out of");
}

void CameraHide::on_pointer_down() {
  if (!tap.pressed(object(), k_reach)) return;
  if (VariblesGlobal::MaSee != 1 && VariblesGlobal::PaSee != 1)
    tap.accept(time().clock);
  else
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text4);
}

void CameraHide::on_pointer_up() {
  if (tap.released(object(), k_reach, time().clock)) Hide();
}

void CameraHide::Hide() {
  // range() leaves out its upper bound, so it draws 0, 1 or 2 and one of the three calls her; with
  // CallGrandMA false nothing is drawn.
  if (CallGrandMA && random().range(0, 3) == 0) CallGrandmother();
  if (engine::SceneObject* icon = chapter::spawn_on_canvas(engine(), "UI/icoShowMe", "icoShowMe")) {
    // The button is spawned anew for each hiding, so it has to be told which camera belongs to
    // this place.
    if (auto* showMe = icon->get<ShowMe>())
      showMe->Cam = hideCamera;
    else
      log().error("the template \"UI/icoShowMe\" carries no ShowMe");
  }
  chapter::spawn_sound(engine(), "Sound/SoundCabinet", object().position());
  VariblesGlobal::PlayerHide = 1;
  if (hideCamera) hideCamera->set_enabled(true);
}

void CameraHide::CallGrandmother() {
  // Her target is the class-wide HumanMa::PositionGo, which every hiding
  // place, breakable and wall may write.
  if (!tap.player) return;
  HumanMa::PositionGo = tap.player->position();
}
