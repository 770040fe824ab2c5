#include "chapter/chapters/PromoStart.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void PromoStart::on_first_frame() {
  engine::Engine& e = engine();
  agent = object().get<engine::NavAgent>();
  VariblesGlobal::tCanvasBlood = 1;
  blackScreen = chapter::spawn_on_canvas(e, "UI/CanvasBlack", "CanvasBlack");
  engine::SceneObject* bench = e.find("benchCushion782q1");
  if (!bench || !agent) {
    // Without the bench or the agent the walk cannot happen: the level
    // starts at once rather than under the overlay for good.
    log().error(std::string("PromoStart on \"") + object().name() + "\": " +
                (bench ? "no navigation agent on its object" : "no object \"benchCushion782q1\" to walk to"));
    finish();
    return;
  }
  target = bench->position();
  agent->set_destination(target);
}

void PromoStart::on_frame() {
  if (finished_) return;
  if (engine::distance(object().position(), target) < k_arrival) finish();
}

void PromoStart::finish() {
  finished_ = true;
  VariblesGlobal::tCanvasBlood = 0;
  if (blackScreen) engine().destroy(*blackScreen);
  engine().destroy(object());
}
