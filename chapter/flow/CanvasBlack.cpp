/*
 * Slides one half of the curtain each frame and shows the title on arrival or on a timeout,
 * whichever comes first.
 */
#include "chapter/flow/CanvasBlack.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectPlacement.h"

namespace {
constexpr float k_middle = 4;  // a half this close to the middle has arrived
}

void CanvasBlack::describe(engine::Describe<CanvasBlack>& d) {
  d.NS_FIELD(Parametr)
      .NS_STATE(slideSpeed)
      .NS_STATE(titleShown)
      .NS_STATE(titleDelay)
      .looks_up("CanvasBlack")
      .spawns("UI/Chapter1");
}

void CanvasBlack::on_first_frame() {
  // Makes the speed follow the screen: a height of 1080 gives 36 per second.
  slideSpeed = static_cast<float>(device().screen_height / 30);
  rect_ = object().get<engine::RectPlacement>();
}

void CanvasBlack::show_title() {
  if (titleShown) return;
  // Set before the parent is looked up, so a missing parent is logged once and not on every later
  // frame.
  titleShown = true;
  engine::Engine& e = engine();
  engine::SceneObject* parent = e.find("CanvasBlack");
  if (!parent) {
    log().error("CanvasBlack: no object \"CanvasBlack\" to show the chapter title under");
    return;
  }
  if (engine::SceneObject* title = e.spawn("UI/Chapter1", parent)) title->set_name("Chapter1");
}

void CanvasBlack::on_frame() {
  titleDelay -= time().delta;
  // Counted before the check of rect_, so the title still comes when the object has no placement
  // to slide.
  if (titleDelay <= 0) show_title();

  if (!rect_) return;
  if (std::fabs(rect_->position.y) > k_middle) {
    float step = slideSpeed * time().delta;
    if (Parametr == 1) rect_->position.y -= step;
    else if (Parametr == 2) rect_->position.y += step;
  } else {
    show_title();
  }
}
