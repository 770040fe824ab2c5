/*
 * Turns a held pointer's offset from the element's centre into two input axes. A press sets held_,
 * without which drag and release do nothing; value and axes change together in write.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Joystick::describe(Describe<Joystick>& d) {
  d.scene_key("joystick")
      .NS_FIELD(horizontal_axis)
      .NS_FIELD(vertical_axis)
      .NS_FIELD(radius)
      .NS_FIELD(interactable)
      .field_fn<Vec2>("value", [](Joystick& j, const Vec2& v) { j.write(v); }, [](const Joystick& j) { return j.value(); }, false);
}

void Joystick::write(Vec2 v) {
  float len = v.length();
  // Shortens to length 1 and keeps the direction: (3, 4) becomes (0.6, 0.8).
  if (len > 1) v = v * (1.f / len);
  value_ = v;
  Input& in = engine().input();
  in.set_axis(horizontal_axis, v.x);
  in.set_axis(vertical_axis, v.y);
}

void Joystick::pointer_down(const PointerEvent& e) {
  if (!can_interact()) return;
  held_ = true;
  // The press already counts as a drag, so the stick responds before the pointer moves.
  pointer_drag(e);
}

void Joystick::pointer_drag(const PointerEvent& e) {
  if (!held_) return;
  UIRect r = screen_rect();
  float s = canvas() ? canvas()->scale() : 1.f;
  // radius is in reference units and needs the canvas scale; the rectangle's width is already in
  // screen units.
  float rad = radius > 0 ? radius * s : r.w * 0.5f;
  if (rad <= 0) return;
  Vec2 c = r.center();
  write({(e.position.x - c.x) / rad, (e.position.y - c.y) / rad});
}

void Joystick::pointer_up(const PointerEvent&) {
  if (!held_) return;
  held_ = false;
  write({0, 0});
}

void Joystick::on_disable() {
  // Without this release, hiding a held stick would leave its axes deflected.
  if (held_) pointer_up(PointerEvent{});
  UIElement::on_disable();
}

}  // namespace engine
