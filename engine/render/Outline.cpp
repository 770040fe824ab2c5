/*
 * Lists the outline with the render system while it is enabled, and exposes its settings to
 * scenes.
 */
#include "engine/render/Outline.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Writing "on" calls set_enabled, but reading it returns active_and_enabled(), so the two go
// through different calls.
void Outline::describe(Describe<Outline>& d) {
  d.scene_key("outline")
      .NS_FIELD(color)
      .NS_FIELD(width)
      .field_fn<bool>("on", [](Outline& o, const bool& v) { o.set_enabled(v); },
                      [](const Outline& o) { return o.on(); }, false);
}

void Outline::on_enable() {
  if (auto* s = engine().system<RenderSystem>()) s->outlines.add(this);
}
void Outline::on_disable() {
  if (auto* s = engine().system<RenderSystem>()) s->outlines.remove(this);
}
void Outline::on_destroy() { on_disable(); }

}  // namespace engine
