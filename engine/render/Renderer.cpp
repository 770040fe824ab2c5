/*
 * Maps the scene's shape keys onto one kind and one size vector, and keeps the render system's
 * list matched to the enabled renderers. Each shape key goes through its setter, which replaces
 * kind and size together.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// The last shape key applied wins. Keys of other kinds read as zero, and writing such a zero back
// would switch the kind. A plane keeps its depth in z, so [10, 4] is stored as (10, 0, 4).
void Renderer::describe(Describe<Renderer>& d) {
  d.scene_key("renderer")
      .field_fn<Vec3>("box", [](Renderer& r, const Vec3& v) { r.set_box(v); },
                      [](const Renderer& r) { return r.kind == ShapeKind::Box ? r.size : Vec3{}; })
      .field_fn<float>("sphere", [](Renderer& r, const float& v) { r.set_sphere(v); },
                       [](const Renderer& r) { return r.kind == ShapeKind::Sphere ? r.size.x : 0.f; })
      .field_fn<Vec2>("capsule", [](Renderer& r, const Vec2& v) { r.set_capsule(v.x, v.y); },
                      [](const Renderer& r) { return r.kind == ShapeKind::Capsule ? Vec2{r.size.x, r.size.y} : Vec2{}; })
      .field_fn<Vec2>("plane", [](Renderer& r, const Vec2& v) { r.set_plane(v.x, v.y); },
                      [](const Renderer& r) { return r.kind == ShapeKind::Plane ? Vec2{r.size.x, r.size.z} : Vec2{}; })
      .NS_FIELD(color);
}

const char* Renderer::kind_name() const {
  switch (kind) {
    case ShapeKind::None: return "none";
    case ShapeKind::Box: return "box";
    case ShapeKind::Sphere: return "sphere";
    case ShapeKind::Capsule: return "capsule";
    case ShapeKind::Plane: return "plane";
  }
  // Reached only if kind holds a value outside the enum.
  return "none";
}

void Renderer::on_enable() {
  if (auto* s = engine().system<RenderSystem>()) s->renderers.add(this);
}
void Renderer::on_disable() {
  if (auto* s = engine().system<RenderSystem>()) s->renderers.remove(this);
}
void Renderer::on_destroy() { on_disable(); }

}  // namespace engine
