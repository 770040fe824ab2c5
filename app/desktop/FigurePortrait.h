#pragma once
// A picture of a character drawn from its figure: the shapes of the
// figure's resource template (boxes, spheres, capsules, in their colours and
// the template's rest pose) seen from in front (turned by `yaw` degrees
// about the vertical axis), lit from the upper left, the nearest shapes
// drawn last, and fitted into a rectangle standing on its bottom edge.
// Made once from the content; drawn with ImGui's draw lists.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ImDrawList;

namespace engine {
class Content;
struct ObjectDesc;
}  // namespace engine

namespace app::desktop {

class FigurePortrait {
 public:
  // From the template at `path` of `content`; an empty portrait (and a line
  // on standard error) when the template is missing or has no shapes.
  FigurePortrait(const engine::Content& content, const std::string& path, float yaw);

  bool empty() const { return polygons_.empty(); }
  // Into the rectangle (pixels, top-left origin), with `alpha` over all.
  void draw(ImDrawList* dl, float x0, float y0, float x1, float y1, float alpha) const;

 private:
  // One lit face or outline, in the portrait's own units (x right, y down,
  // fitted to [0, 1] across its larger side).
  struct Polygon {
    std::vector<engine::Vec2> points;  // convex, or a circle as (centre, (radius, 0))
    bool circle = false;
    engine::Color color;
    float depth = 0;  // nearer to the viewer is larger
  };
  void add_shapes(const engine::ObjectDesc& o, engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
  void fit();

  engine::Quat view_;                // world to the viewer's axes
  std::vector<Polygon> polygons_;    // in drawing order after fit()
  float width_ = 1, height_ = 1;     // the portrait's extent in its units
};

}  // namespace app::desktop
