#pragma once
// What the window draws of an object: a greybox shape with a colour
// ("renderer"; the object-level shorthand is `shape:`, see Shape.h).
//
//   - renderer: {box: [1, 2, 1], color: "#7080ff"}
//   - renderer: {sphere: 0.5}  {capsule: [0.5, 2]}  {plane: [10, 10]}
// `enabled: false` hides it (markers that hide their own mesh).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

enum class ShapeKind : std::uint8_t { None, Box, Sphere, Capsule, Plane };

class Renderer : public Component {
 public:
  ShapeKind kind = ShapeKind::Box;
  // Box: full extents; sphere: (radius, -, -); capsule: (radius, height, -);
  // plane: (width, -, depth).
  Vec3 size{1, 1, 1};
  Color color{0.7f, 0.7f, 0.7f, 1};

  void set_box(Vec3 extents) { kind = ShapeKind::Box; size = extents; }
  void set_sphere(float radius) { kind = ShapeKind::Sphere; size = {radius, radius, radius}; }
  void set_capsule(float radius, float height) { kind = ShapeKind::Capsule; size = {radius, height, radius}; }
  void set_plane(float width, float depth) { kind = ShapeKind::Plane; size = {width, 0, depth}; }
  const char* kind_name() const;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  static void describe(Describe<Renderer>& d);
};

}  // namespace engine
