/*
 * Holds an on/off state and reports its changes; a state set before on_create is only stored, as
 * the bindings are not resolved until then.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Toggle::describe(Describe<Toggle>& d) {
  d.scene_key("toggle")
      .field_fn<bool>("is_on", [](Toggle& t, const bool& v) { t.set_is_on(v); },
                      [](const Toggle& t) { return t.on_; })
      .NS_FIELD(on_change)
      .NS_FIELD(interactable)
      .NS_FIELD(raycast_target);
}

void Toggle::set_is_on(bool on) {
  if (!created_) {
    on_ = on;
    return;
  }
  if (on == on_) return;
  // Stored before the calls, so a listener that reads is_on() sees the new state.
  on_ = on;
  Value arg(on_);
  for (std::size_t i = 0, n = listeners_.size(); i < n; ++i) listeners_[i](on_);
  fire_bindings(on_change, engine(), &arg);
}

void Toggle::on_create() {
  created_ = true;
  resolve_bindings(on_change, object(), "on_change", true);
}

}  // namespace engine
