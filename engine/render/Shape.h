#pragma once
// The object-level shorthand of a renderer: `shape: {box: [1, 1, 1], color: "#ff0000"}`.
// The same component as "renderer", under the scene key "shape".
#include "engine/render/Renderer.h"

namespace engine {

class Shape : public Renderer {
 public:
  static void describe(Describe<Shape>& d) { d.base<Renderer>().scene_key("shape"); }
};

}  // namespace engine
