/*
 * Reaches the engine through the owning object and reports changes of the enabled flag to it.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Engine& Component::engine() const { return object_->engine(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already changed when the engine is told; without an object, only the flag changes.
  if (object_ && !destroyed_) object_->engine().on_enabled_changed(*this);
}

bool Component::active_and_enabled() const {
  return enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
}

}  // namespace engine
