/*
 * Applies the current size, then works out the next one, so a change shows one frame later.
 */
#include "chapter/ui/IcoCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectPlacement.h"

void IcoCamera::describe(engine::Describe<IcoCamera>& d) { d.NS_FIELD(iconSize).NS_STATE(sizeStep); }

void IcoCamera::on_frame() {
  if (auto* rect = object().get<engine::RectPlacement>()) rect->set_size({iconSize, iconSize});
  // Between the limits sizeStep keeps its last value, and its sign remembers the direction.
  if (iconSize <= 140) sizeStep = 70 * time().delta;
  if (iconSize >= 180) {
    sizeStep = -70 * time().delta;
    iconSize += sizeStep;
  } else {
    iconSize += sizeStep;
  }
}
