/*
 * A click is counted, then runs the listeners added in code, then the scene's bindings; leads_out
 * inspects the same bindings without firing them.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Button::describe(Describe<Button>& d) {
  d.scene_key("button")
      .NS_FIELD(on_click)
      .NS_FIELD(interactable)
      .NS_FIELD(raycast_target)
      .NS_OP(Click);
}

void Button::on_create() {
  resolve_bindings(on_click, object(), "on_click", false);
}

bool Button::click() {
  if (!can_interact()) return false;
  // Counted before the listeners run, so one that reads clicks() sees this click included.
  ++clicks_;
  // Listeners may add listeners; walk by index over the ones present now.
  for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i]();
  fire_bindings(on_click, engine(), nullptr);
  return true;
}

bool Button::leads_out(std::string_view home) const {
  for (const UIBinding& b : on_click) {
    if (b.info && b.info->leads_out) return true;
    // Reloading the running scene or going to `home` does not count as leaving.
    if (!b.load_scene.empty() && b.load_scene != engine().scene_name() && b.load_scene != home) return true;
  }
  return false;
}

}  // namespace engine
