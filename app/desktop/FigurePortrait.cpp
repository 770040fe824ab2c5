/*
 * Draws a small flat picture of a figure from its content template, without loading it into a
 * scene. The constructor walks the template's objects, turns their shapes into shaded polygons and
 * circles in the viewer's axes, then sorts them far to near and scales them to a unit box. Drawing
 * only places that stored result in a rectangle, so it can be repeated at any size. There is no
 * depth buffer: the order of the list decides what covers what.
 */
#include "app/desktop/FigurePortrait.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <typeinfo>

#include "engine/content/Content.h"
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shape.h"

namespace app::desktop {

namespace {

using engine::Vec2;
using engine::Vec3;

// The most corners one polygon may have when drawn. Fitting cuts longer ones, so that the fixed
// array used for drawing cannot overflow.
constexpr std::size_t k_max_points = 32;

// Light from the viewer's upper left, in the viewer's axes (z into the picture).
const Vec3 k_light = Vec3{-0.45f, 0.7f, -0.55f}.normalized();

engine::Color lit(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The convex hull of a few points (monotone chain), in place.
void hull(std::vector<Vec2>& p) {
  // The chain below relies on this order: by x, then by y.
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return;
  auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Vec2> h(p.size() * 2);
  std::size_t k = 0;
  // The lower side, left to right. A cross product of zero or less drops the middle point, which
  // also removes duplicates and points on a straight edge.
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The upper side, right to left. The bound t keeps this pass from popping the finished lower
  // side.
  for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The last point repeats the first. For the four corners of a square k is 5 here, and 4 points
  // stay.
  h.resize(k - 1);
  p.swap(h);
}

// The shape of an object as its scene file gives it (`shape:`), or none.
std::unique_ptr<engine::Renderer> shape_of(const engine::ObjectDesc& o) {
  for (const engine::ComponentDesc& c : o.components) {
    if (!c.cls || !c.cls->type || !c.enabled) continue;
    // The exact type is compared, so a component of a derived class does not count as a shape.
    if (*c.cls->type != typeid(engine::Renderer) && *c.cls->type != typeid(engine::Shape)) continue;
    // A temporary component is made just to let the field setters fill in its kind, size and
    // colour.
    std::unique_ptr<engine::Component> made = c.cls->create();
    for (const engine::FieldSetting& f : c.fields)
      if (f.field && f.field->set) f.field->set(*made, f.value);
    if (auto* r = dynamic_cast<engine::Renderer*>(made.get())) {
      // Ownership moves to the returned pointer only after the cast has succeeded; otherwise the
      // temporary is freed and the search goes on.
      made.release();
      return std::unique_ptr<engine::Renderer>(r);
    }
  }
  return nullptr;
}

}  // namespace

FigurePortrait::FigurePortrait(const engine::Content& content, const std::string& path, float yaw) {
  // The viewer stands in front of the figure (which faces +z), turned by
  // `yaw` about it, and looks at it.
  const float a = yaw * engine::k_deg_to_rad;
  // The conjugate is the inverse turn, from world axes to the viewer's. It must be set before the
  // shapes are added, since they are projected with it. With yaw 0 the viewer looks along -z.
  view_ = engine::Quat::look_rotation(Vec3{-std::sin(a), 0, -std::cos(a)}).conjugate();
  const engine::TemplateDesc* t = content.find_template(path);
  if (t) add_shapes(t->root, {}, engine::Quat{}, {1, 1, 1});
  // Reached both when the template is missing and when it holds no drawable shape. Drawing then
  // does nothing.
  if (polygons_.empty()) {
    std::fprintf(stderr, "nightshift: no figure \"%s\" to draw a portrait from\n", path.c_str());
    return;
  }
  fit();
}

void FigurePortrait::add_shapes(const engine::ObjectDesc& o, Vec3 parent_pos, engine::Quat parent_rot,
                                Vec3 parent_scale) {
  // The parent's scale applies before its rotation: with a parent scale of 2, a child at x = 1
  // lies 2 units along the parent's turned x axis.
  const Vec3 pos = parent_pos + parent_rot * Vec3{o.position.x * parent_scale.x, o.position.y * parent_scale.y,
                                                  o.position.z * parent_scale.z};
  const engine::Quat rot = parent_rot * o.rotation;
  const Vec3 scale{parent_scale.x * o.scale.x, parent_scale.y * o.scale.y, parent_scale.z * o.scale.z};
  // Leaving here skips the children too, so an inactive object hides its whole branch.
  if (!o.active) return;
  if (std::unique_ptr<engine::Renderer> r = shape_of(o)) {
    auto to_view = [this](Vec3 p) { return view_ * p; };
    const Vec3 c = to_view(pos);
    switch (r->kind) {
      case engine::ShapeKind::Box:
      case engine::ShapeKind::Plane: {
        const Vec3 h = r->kind == engine::ShapeKind::Box
                           ? Vec3{r->size.x * 0.5f * scale.x, r->size.y * 0.5f * scale.y, r->size.z * 0.5f * scale.z}
                           : Vec3{r->size.x * 0.5f * scale.x, 0, r->size.z * 0.5f * scale.z};
        // Each face that looks towards the viewer, lit by its slope.
        for (int axis = 0; axis < 3; ++axis)
          for (float side : {-1.0f, 1.0f}) {
            Vec3 n{axis == 0 ? side : 0, axis == 1 ? side : 0, axis == 2 ? side : 0};
            const Vec3 nv = view_ * (rot * n);
            // z runs into the picture, so a box face whose normal has z of zero or more is turned
            // away or edge-on. A plane is kept whichever way it faces.
            if (nv.z >= -1e-4f && r->kind == engine::ShapeKind::Box) continue;
            Polygon p;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (int k = 0; k < 4; ++k) {
              float local[3] = {0, 0, 0};
              const float hs[3] = {h.x, h.y, h.z};
              local[axis] = side * hs[axis];
              // The corners go round the face: (-,-), (+,-), (+,+), (-,+) in u and v.
              local[u] = (k == 0 || k == 3 ? -1.0f : 1.0f) * hs[u];
              local[v] = (k < 2 ? -1.0f : 1.0f) * hs[v];
              const Vec3 q = to_view(pos + rot * Vec3{local[0], local[1], local[2]});
              // y is negated because screen y grows downwards.
              p.points.push_back({q.x, -q.y});
            }
            const Vec3 fc = to_view(pos + rot * Vec3{n.x * h.x, n.y * h.y, n.z * h.z});
            // Depth grows towards the viewer, so an ascending sort puts far faces first.
            p.depth = -fc.z;
            // Brightness runs from 0.5 to 1. A face pointing straight at the viewer gets about
            // 0.84: 0.3 from facing, 0.39 from the light, halved and added to 0.5.
            p.color = lit(r->color, 0.5f + 0.5f * std::max(0.0f, std::abs(nv.z) * 0.3f + engine::dot(nv, k_light) * 0.7f));
            hull(p.points);
            polygons_.push_back(std::move(p));
            if (r->kind == engine::ShapeKind::Plane) break;
          }
        break;
      }
      case engine::ShapeKind::Sphere: {
        // The largest scale is used, so a stretched sphere is still drawn as a circle.
        const float radius = r->size.x * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        // A circle keeps its centre in the first point and its radius in the x of the second. Its
        // depth is moved half a radius nearer than its centre.
        Polygon body{{{c.x, -c.y}, {radius, 0}}, true, lit(r->color, 0.72f), -c.z + radius * 0.5f};
        // Its lit side: a disc shifted towards the lamp.
        Polygon shine{{{c.x - radius * 0.14f, -c.y - radius * 0.14f}, {radius * 0.8f, 0}}, true,
                      lit(r->color, 0.95f), body.depth + 1e-5f};
        polygons_.push_back(std::move(body));
        // Pushed after the body, so the stable sort keeps it on top even if the tiny depth step is
        // lost to rounding. It stays inside the body: the shift is about 0.2 of the radius and its
        // own radius 0.8.
        polygons_.push_back(std::move(shine));
        break;
      }
      case engine::ShapeKind::Capsule: {
        const float radius = r->size.x * std::max(std::abs(scale.x), std::abs(scale.z));
        // The height includes the round ends: height 2 and radius 0.5 give 0.5 here. A capsule
        // shorter than its two ends becomes a plain disc.
        const float half = std::max(0.0f, r->size.y * 0.5f * std::abs(scale.y) - radius);
        Polygon p;
        // A ring of ten points round each end, lying flat in the picture; the hull of all twenty
        // is the outline.
        for (float end : {-half, half}) {
          const Vec3 e = to_view(pos + rot * Vec3{0, end, 0});
          for (int k = 0; k < 10; ++k) {
            const float t = float(k) * 2.0f * engine::k_pi / 10.0f;
            p.points.push_back({e.x + std::cos(t) * radius, -e.y + std::sin(t) * radius});
          }
        }
        hull(p.points);
        p.depth = -c.z + radius * 0.5f;
        p.color = lit(r->color, 0.85f);
        polygons_.push_back(std::move(p));
        break;
      }
      case engine::ShapeKind::None: break;
    }
  }
  for (const engine::ObjectDesc& ch : o.children) add_shapes(ch, pos, rot, scale);
}

void FigurePortrait::fit() {
  // Far shapes first.
  std::stable_sort(polygons_.begin(), polygons_.end(), [](const Polygon& a, const Polygon& b) { return a.depth < b.depth; });
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Polygon& p : polygons_) {
    if (p.circle) {
      const float r = p.points[1].x;
      x0 = std::min(x0, p.points[0].x - r), x1 = std::max(x1, p.points[0].x + r);
      y0 = std::min(y0, p.points[0].y - r), y1 = std::max(y1, p.points[0].y + r);
    } else {
      for (Vec2 q : p.points) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
  }
  // The longer side becomes 1, and the floor avoids a division by zero. A figure 0.5 wide and 2
  // high ends as 0.25 by 1.
  const float s = 1.0f / std::max({x1 - x0, y1 - y0, 1e-4f});
  for (Polygon& p : polygons_) {
    if (p.circle) {
      p.points[0] = {(p.points[0].x - x0) * s, (p.points[0].y - y0) * s};
      p.points[1].x *= s;
    } else {
      for (Vec2& q : p.points) q = {(q.x - x0) * s, (q.y - y0) * s};
      if (p.points.size() > k_max_points) p.points.resize(k_max_points);
    }
  }
  width_ = (x1 - x0) * s;
  height_ = (y1 - y0) * s;
}

void FigurePortrait::draw(ImDrawList* dl, float x0, float y0, float x1, float y1, float alpha) const {
  if (polygons_.empty()) return;
  const float w = x1 - x0, h = y1 - y0;
  // The largest scale that keeps the figure within 86% of the width and 90% of the height.
  const float s = std::min(w * 0.86f / width_, h * 0.9f / height_);
  // Centred across, with its foot 4% above the bottom edge. In a 100 by 100 area, a 0.25 by 1
  // figure gets scale 90, ox 38.75 and oy 6.
  const float ox = x0 + (w - width_ * s) * 0.5f, oy = y1 - h * 0.04f - height_ * s;
  auto col = [alpha](engine::Color c) {
    auto b = [](float v) { return int(engine::clamp01(v) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
  };
  std::array<ImVec2, k_max_points> pts{};
  for (const Polygon& p : polygons_) {
    if (p.circle) {
      dl->AddCircleFilled({ox + p.points[0].x * s, oy + p.points[0].y * s}, p.points[1].x * s, col(p.color), 24);
      continue;
    }
    const std::size_t n = p.points.size();
    for (std::size_t i = 0; i < n; ++i) pts[i] = {ox + p.points[i].x * s, oy + p.points[i].y * s};
    dl->AddConvexPolyFilled(pts.data(), int(n), col(p.color));
  }
}

}  // namespace app::desktop
