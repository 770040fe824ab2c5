#pragma once
// The base of the controls (button, slider, toggle, dropdown, joystick,
// on-screen button): what the event system calls when the pointer presses,
// drags, releases and clicks on them.
#include <string_view>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UIElement.h"

namespace engine {

class Selectable : public UIElement {
 public:
  bool interactable = true;

  // Interactable, active and enabled, and no panel group above forbids it.
  bool can_interact() const { return interactable && active_and_enabled() && groups_interactable(); }

  virtual void pointer_down(const PointerEvent& e) {}
  virtual void pointer_drag(const PointerEvent& e) {}
  virtual void pointer_up(const PointerEvent& e) {}
  // A press and release on the same control.
  virtual void click(const PointerEvent& e) {}
  // Whether using it takes the player out of what the scene is for: to a
  // scene other than `home` (the one he is meant to play), a menu or the
  // pause (the monkey leaves it alone unless asked).
  virtual bool leads_out(std::string_view home) const { return false; }
};

}  // namespace engine
