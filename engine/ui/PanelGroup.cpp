/*
 * Keeps a group's alpha in range and finds the group enclosing it.
 */
#include "engine/ui/PanelGroup.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

void PanelGroup::describe(Describe<PanelGroup>& d) {
  d.scene_key("panel_group")
      .field_fn<float>("alpha", [](PanelGroup& g, const float& a) { g.set_alpha(a); },
                       [](const PanelGroup& g) { return g.alpha(); })
      .NS_FIELD(interactable)
      .NS_FIELD(blocks_raycasts);
}

// NaN is caught first because it fails every comparison a clamp relies on; it becomes 0.
void PanelGroup::set_alpha(float a) { alpha_ = std::isnan(a) ? 0.f : clamp01(a); }

PanelGroup* PanelGroup::parent_group() const {
  // The search starts at the parent object, so a group never finds itself.
  SceneObject* p = object().parent();
  return p ? p->get_in_parent<PanelGroup>() : nullptr;
}

}  // namespace engine
