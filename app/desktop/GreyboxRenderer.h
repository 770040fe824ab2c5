#pragma once
// Draws the scene through the view camera as a greybox: every enabled
// renderer on an active object as its shape in its colour, lit by the
// scene's lights (point, spot, directional), with a dim ambient, a weak
// light carried by the eye, and dark fog. Outlined objects get a rim in
// their outline colour; playing particle effects show as small motes.
//
// A software rasteriser spends its time on the pixels, so each shape is
// drawn with only the lights whose range reaches its bounding sphere (the
// others add exactly nothing there), shapes wholly outside the view are
// left out, and the opaque ones are drawn nearest first so that the depth
// test turns away the hidden pixels before they are lit.
//
// Scene settings it reads (all optional): fog_density (default 0.045),
// fog_color, ambient (a number, default 0.09), eye_light (intensity of the
// light at the eye, default 0.35).
#include <cstdint>
#include <vector>

#include "app/desktop/GlMath.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
class Camera;
}  // namespace engine

namespace app::desktop {

class GreyboxRenderer {
 public:
  GreyboxRenderer();
  ~GreyboxRenderer();
  GreyboxRenderer(const GreyboxRenderer&) = delete;
  GreyboxRenderer& operator=(const GreyboxRenderer&) = delete;

  // Draws into the current framebuffer of `width` x `height` pixels, with
  // at most `max_lights` lights (the eye's own included) and the projection
  // shifted by `jitter` clip units (temporal anti-aliasing).
  // Without a view camera the screen is cleared to the fog colour.
  void draw(engine::Engine& engine, int width, int height, int max_lights = k_max_lights, engine::Vec2 jitter = {});

  // The matrices of the last frame without the jitter (for 3D texts drawn
  // over it, and the post-processing's reprojection).
  const Mat4& view_projection() const { return view_projection_; }
  const Mat4& projection() const { return projection_; }
  const Mat4& view() const { return view_; }
  engine::Vec3 eye() const { return eye_; }
  bool has_view() const { return has_view_; }
  std::size_t drawn_last_frame() const { return drawn_; }

  static constexpr int k_max_lights = 16;

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int count = 0;
    float radius = 1;  // of the sphere around the origin that holds it
  };
  // An opaque shape waiting for its turn in the nearest-first order.
  struct Draw {
    const Mesh* mesh;
    Mat4 model;
    engine::Color color;
    float distance;       // squared, from the eye to its centre
    std::uint32_t lights; // bit i: light i reaches it
  };
  struct LightData {
    float pos[4];   // w: 0 point, 1 spot, 2 directional
    float dir[4];   // w: cos of half the spot angle
    float color[4]; // rgb * intensity, a: range
  };
  enum class Part { Cube, Sphere, Cylinder, Plane };

  void build_meshes();
  static Mesh upload(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices, float radius);
  // Draws the mesh now, or (`queue`) keeps it for the nearest-first pass;
  // a mesh outside the view is dropped either way.
  void submit(const Mesh& mesh, const Mat4& model, engine::Color color, bool queue = false);
  void draw_now(const Mesh& mesh, const Mat4& model, engine::Color color, std::uint32_t lights);
  void draw_shape(int kind, engine::Vec3 size, const Mat4& base, engine::Color color, float grow, bool queue = false);
  void set_view_planes(const Mat4& view_proj);
  std::uint32_t lights_reaching(engine::Vec3 centre, float radius) const;
  void set_unlit(bool unlit);
  void gather_lights(engine::Engine& engine, engine::Vec3 eye, engine::Vec3 eye_forward, int max_lights);
  void read_settings(engine::Engine& engine);

  unsigned program_ = 0;
  int u_model_ = -1, u_normal_matrix_ = -1, u_view_proj_ = -1, u_color_ = -1, u_eye_ = -1, u_fog_color_ = -1, u_fog_density_ = -1,
      u_ambient_ = -1, u_light_count_ = -1, u_lights_ = -1, u_unlit_ = -1;
  Mesh cube_, sphere_, cylinder_, plane_;

  LightData lights_[k_max_lights]{};
  int light_count_ = 0;
  // The lights of the current draw, packed in order, and which they are.
  LightData drawn_lights_[k_max_lights]{};
  std::uint32_t uploaded_lights_ = ~0u;
  bool unlit_ = false;

  float planes_[6][4]{};  // the view's sides, inward: a.x + b.y + c.z + d >= 0 inside
  std::vector<Draw> draws_;  // kept from frame to frame, so a steady frame allocates nothing

  engine::Color fog_color_{0.015f, 0.015f, 0.022f, 1};
  float fog_density_ = 0.045f;
  float ambient_ = 0.09f;
  float eye_light_ = 0.35f;

  Mat4 view_projection_, projection_, view_;
  engine::Vec3 eye_;
  bool has_view_ = false;
  std::size_t drawn_ = 0;
};

}  // namespace app::desktop
