#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Button::describe(Describe<Button>& d) {
  d.scene_key("button")
      .field("on_click", &Button::on_click)
      .field("interactable", &Button::interactable)
      .field("raycast_target", &Button::raycast_target)
      .op("Click", &Button::Click);
}

void Button::on_create() {
  resolve_bindings(on_click, object(), "on_click", false);
}

bool Button::click() {
  if (!can_interact()) return false;
  ++clicks_;
  // Listeners may add listeners; walk by index over the ones present now.
  for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i]();
  fire_bindings(on_click, engine(), nullptr);
  return true;
}

}  // namespace engine
