/*
 * Keeps the text in the render system's list while it is enabled, and takes it out on disable or
 * destroy.
 */
#include "engine/ui/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void TextMesh::on_enable() {
  if (auto* s = engine().system<RenderSystem>()) s->texts.add(this);
}
void TextMesh::on_disable() {
  if (auto* s = engine().system<RenderSystem>()) s->texts.remove(this);
}
void TextMesh::on_destroy() { on_disable(); }

}  // namespace engine
