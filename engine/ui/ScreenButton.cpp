/*
 * Keeps one input key in step with held_, so that a press is sent once and let go once, whether it
 * comes from a pointer, the scene field "held" or disabling.
 */
#include "engine/ui/ScreenButton.h"

#include "engine/core/Engine.h"

namespace engine {

void ScreenButton::describe(Describe<ScreenButton>& d) {
  d.scene_key("screen_button")
      .NS_FIELD(key)
      .NS_FIELD(interactable)
      .field_fn<bool>("held", [](ScreenButton& b, const bool& on) { on ? b.pointer_down({}) : b.pointer_up({}); },
                      [](const ScreenButton& b) { return b.held(); }, false);
}

void ScreenButton::pointer_down(const PointerEvent&) {
  if (held_ || !can_interact()) return;
  held_ = true;
  engine().input().press(key);
}

// Does not ask can_interact(), so a button switched off while held still releases its key.
void ScreenButton::pointer_up(const PointerEvent&) {
  if (!held_) return;
  held_ = false;
  engine().input().release(key);
}

void ScreenButton::on_disable() {
  pointer_up({});
  UIElement::on_disable();
}

}  // namespace engine
