/*
 * Turns a held press into per-frame movement by subtracting the previous pointer position from the
 * current one, starting from the point stored at the press.
 */
#include "chapter/actors/FixedTouchField.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

void FixedTouchField::describe(engine::Describe<FixedTouchField>& d) {
  d.NS_STATE(TouchDist).NS_STATE(PointerOld).NS_STATE(Pressed).NS_STATE(pointerId);
}

void FixedTouchField::on_first_frame() {
  if (auto* img = object().get<engine::Image>()) img->color.a = 0;
}

void FixedTouchField::on_ui_pointer_down(engine::PointerEvent& e) {
  Pressed = true;
  pointerId = e.pointer_id;
  PointerOld = e.position;
}

void FixedTouchField::on_ui_pointer_up(engine::PointerEvent&) { Pressed = false; }

void FixedTouchField::on_frame() {
  if (!Pressed) {
    TouchDist = {};
    return;
  }
  const auto& touches = input().touches();
  // The id serves as an index into the touch list, so a negative or too large one falls back to
  // the pointer.
  const engine::Vec2 now = (pointerId >= 0 && pointerId < static_cast<int>(touches.size()))
                               ? touches[static_cast<std::size_t>(pointerId)].position
                               : input().pointer_position();
  // Moving from x 100 to 112 gives 12.
  TouchDist = {now.x - PointerOld.x, now.y - PointerOld.y};
  PointerOld = now;
}
