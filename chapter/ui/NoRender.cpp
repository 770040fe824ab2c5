/*
 * Switches the object's renderer off once, if it has one.
 */
#include "chapter/ui/NoRender.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

void NoRender::on_first_frame() {
  if (auto* r = object().get<engine::Renderer>()) r->set_enabled(false);
}
