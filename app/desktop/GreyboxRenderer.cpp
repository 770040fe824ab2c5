/*
 * Turns the scene's renderers into a few shared unit meshes and draws them with one shader
 * program, in a fixed order each frame: clear, opaque shapes, see-through shapes, particle motes,
 * outlines. Every shape goes through draw_shape, which breaks it into mesh parts, and submit,
 * which culls a part, finds the lights that reach it, then draws it or queues it for sorting. The
 * view planes, the gathered lights and the eye must be set for the frame before the first submit,
 * because culling and light masks read them. The unlit flag and the last uploaded light mask
 * mirror uniform state, so they must change together with it.
 */
#include "app/desktop/GreyboxRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/desktop/Gl.h"
#include "app/desktop/GlProgram.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace app::desktop {

namespace {

// The world position is passed on because lighting and fog are worked out per pixel in world
// space. The normal is not normalized here; the fragment shader does that after interpolation.
const char* k_vertex_shader = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_proj;
out vec3 v_world;
out vec3 v_normal;
void main() {
  vec4 w = u_model * vec4(a_pos, 1.0);
  v_world = w.xyz;
  v_normal = u_normal_matrix * a_normal;
  gl_Position = u_view_proj * w;
}
)";

// Each light takes three vec4s in the layout of LightData, so 48 entries hold 16 lights. Distance
// fades as (1 - q²)², with q = distance / range: at half the range that is 0.75² = 0.5625, and
// from the range outwards exactly 0, which lets lights_reaching leave a light out without changing
// the picture. A spot goes from dark at its cone edge to full a quarter of the way to cosine 1:
// with an edge cosine of 0.866, full strength starts near 0.9. Unlit colours return early and so
// skip the fog too.
const char* k_fragment_shader = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
uniform vec4 u_color;
uniform vec3 u_eye;
uniform vec3 u_fog_color;
uniform float u_fog_density;
uniform float u_ambient;
uniform int u_light_count;
uniform vec4 u_lights[48];
uniform int u_unlit;
out vec4 o_color;
void main() {
  if (u_unlit == 1) { o_color = u_color; return; }
  vec3 n = normalize(v_normal);
  vec3 to_eye = u_eye - v_world;
  float eye_dist = length(to_eye);
  if (dot(n, to_eye) < 0.0) n = -n;  // greybox shapes are lit from whichever side is seen
  // A dim sky-and-ground ambient so shapes keep their form in the dark.
  vec3 light = vec3(u_ambient) * (0.75 + 0.25 * n.y);
  for (int i = 0; i < u_light_count; ++i) {
    vec4 p = u_lights[i * 3];
    vec4 d = u_lights[i * 3 + 1];
    vec4 c = u_lights[i * 3 + 2];
    vec3 l;
    float att = 1.0;
    if (p.w > 1.5) {
      l = -d.xyz;
    } else {
      vec3 to_light = p.xyz - v_world;
      float dist = length(to_light);
      l = to_light / max(dist, 1e-4);
      float q = dist / max(c.a, 1e-3);
      float k = clamp(1.0 - q * q, 0.0, 1.0);
      att = k * k;
      if (p.w > 0.5) {
        float cs = dot(-l, d.xyz);
        att *= smoothstep(d.w, mix(d.w, 1.0, 0.25), cs);
      }
    }
    float diff = max(dot(n, l), 0.0) * 0.85 + 0.15;
    light += c.rgb * diff * att;
  }
  vec3 col = u_color.rgb * light;
  float fog = u_fog_density * eye_dist;
  float f = exp(-fog * fog);
  col = mix(u_fog_color, col, clamp(f, 0.0, 1.0));
  o_color = vec4(col, u_color.a);
}
)";

// Gives the fallback when there is no scene, when the key is absent and also when the value is not
// held as a double, so a setting of the wrong type is ignored quietly.
float setting(engine::Engine& e, const char* key, float fallback) {
  const engine::SceneDesc* d = e.scene_desc();
  if (!d) return fallback;
  const engine::Value* v = d->setting(key);
  if (!v) return fallback;
  if (auto* n = v->get_if<double>()) return float(*n);
  return fallback;
}

// A small stable hash for the particle motes.
float hash01(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and stays below 1.
  return float(x & 0xffffff) / float(0x1000000);
}

}  // namespace

// Needs a current GL context, as it builds the program and uploads the meshes. A location of -1,
// for a uniform the linker dropped, does no harm: GL ignores writes to it.
GreyboxRenderer::GreyboxRenderer() {
  program_ = build_program(k_vertex_shader, k_fragment_shader, "greybox");
  u_model_ = glGetUniformLocation(program_, "u_model");
  u_normal_matrix_ = glGetUniformLocation(program_, "u_normal_matrix");
  u_view_proj_ = glGetUniformLocation(program_, "u_view_proj");
  u_color_ = glGetUniformLocation(program_, "u_color");
  u_eye_ = glGetUniformLocation(program_, "u_eye");
  u_fog_color_ = glGetUniformLocation(program_, "u_fog_color");
  u_fog_density_ = glGetUniformLocation(program_, "u_fog_density");
  u_ambient_ = glGetUniformLocation(program_, "u_ambient");
  u_light_count_ = glGetUniformLocation(program_, "u_light_count");
  u_lights_ = glGetUniformLocation(program_, "u_lights");
  u_unlit_ = glGetUniformLocation(program_, "u_unlit");
  build_meshes();
}

// The same GL context, or one sharing its objects, must still be current here. Names that are
// still 0 are ignored by the delete calls.
GreyboxRenderer::~GreyboxRenderer() {
  for (Mesh* m : {&cube_, &sphere_, &cylinder_, &plane_}) {
    glDeleteVertexArrays(1, &m->vao);
    glDeleteBuffers(1, &m->vbo);
    glDeleteBuffers(1, &m->ebo);
  }
  glDeleteProgram(program_);
}

// Expects six floats per vertex, position then normal, and three indices per triangle. The radius
// must cover every vertex as measured from the origin, since culling and light selection trust it
// instead of looking at the vertices.
GreyboxRenderer::Mesh GreyboxRenderer::upload(const std::vector<float>& v, const std::vector<std::uint32_t>& idx,
                                              float radius) {
  Mesh m;
  m.radius = radius;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ebo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
  // The element buffer binding is stored in the vertex array, so it has to be made while the array
  // is bound and must not be undone before the array is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(std::uint32_t)), idx.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  m.count = int(idx.size());
  return m;
}

void GreyboxRenderer::build_meshes() {
  using engine::Vec3;
  auto push = [](std::vector<float>& v, Vec3 p, Vec3 n) {
    v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  };
  {  // unit cube, -0.5..0.5
    std::vector<float> v;
    std::vector<std::uint32_t> idx;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int f = 0; f < 6; ++f) {
      Vec3 n = normals[f];
      // a and b are the two axes lying in the face. The first must not be parallel to the normal,
      // so the top and bottom faces take x and the others y. For n = (1, 0, 0), a is y and b = n ×
      // a is z.
      Vec3 a = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
      Vec3 b = engine::cross(n, a);
      // Index of this face's first vertex, read before its corners are pushed. Faces do not share
      // vertices, as each corner needs the flat normal of its own face: 24 vertices in all.
      auto base = std::uint32_t(v.size() / 6);
      for (int k = 0; k < 4; ++k) {
        // Walks round the corners as (-,-), (+,-), (+,+), (-,+), so that the triangles 0-1-2 and
        // 0-2-3 cover the square.
        float sa = (k == 1 || k == 2) ? 0.5f : -0.5f, sb = (k >= 2) ? 0.5f : -0.5f;
        push(v, n * 0.5f + a * sa + b * sb, n);
      }
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Half the cube's diagonal: sqrt(3 * 0.5²), about 0.866.
    cube_ = upload(v, idx, std::sqrt(0.75f));
  }
  {  // unit sphere, radius 1
    std::vector<float> v;
    std::vector<std::uint32_t> idx;
    const int rings = 14, segs = 20;
    for (int r = 0; r <= rings; ++r) {
      float phi = engine::k_pi * float(r) / rings;
      // Runs to segs inclusive, so each ring has 21 vertices and the last repeats the first; the
      // quads can then close the seam without wrapping their indices.
      for (int s = 0; s <= segs; ++s) {
        float th = 2 * engine::k_pi * float(s) / segs;
        Vec3 p{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
        // On a sphere of radius 1 around the origin a point is its own normal.
        push(v, p, p);
      }
    }
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segs; ++s) {
        // a is on one ring and b straight below it on the next, 21 vertices further on. For r = 1
        // and s = 2, a = 23 and b = 44.
        std::uint32_t a = std::uint32_t(r * (segs + 1) + s), b = a + segs + 1;
        idx.insert(idx.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    sphere_ = upload(v, idx, 1);
  }
  {  // unit cylinder, radius 1, y -0.5..0.5, open ends (capsule caps close it)
    std::vector<float> v;
    std::vector<std::uint32_t> idx;
    const int segs = 20;
    for (int s = 0; s <= segs; ++s) {
      float th = 2 * engine::k_pi * float(s) / segs;
      Vec3 n{std::cos(th), 0, std::sin(th)};
      // Vertices come in pairs, bottom then top, so segment s starts at index 2s and its neighbour
      // at 2s + 2.
      push(v, {n.x, -0.5f, n.z}, n);
      push(v, {n.x, 0.5f, n.z}, n);
    }
    for (int s = 0; s < segs; ++s) {
      auto a = std::uint32_t(s * 2);
      idx.insert(idx.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    // Distance from the centre to a rim: sqrt(1² + 0.5²).
    cylinder_ = upload(v, idx, std::sqrt(1.25f));
  }
  {  // unit plane in x-z, facing up
    std::vector<float> v;
    push(v, {-0.5f, 0, -0.5f}, {0, 1, 0});
    push(v, {0.5f, 0, -0.5f}, {0, 1, 0});
    push(v, {0.5f, 0, 0.5f}, {0, 1, 0});
    push(v, {-0.5f, 0, 0.5f}, {0, 1, 0});
    plane_ = upload(v, {0, 1, 2, 0, 2, 3}, std::sqrt(0.5f));
  }
}

void GreyboxRenderer::set_view_planes(const Mat4& vp) {
  // Each side of the clip volume from the rows of the matrix: w + x, w - x, and so on.
  for (int i = 0; i < 6; ++i) {
    const int axis = i / 2;
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    float* p = planes_[i];
    for (int c = 0; c < 4; ++c) p[c] = vp.at(3, c) + sign * vp.at(axis, c);
    // Scaling by the normal's length makes the plane's value a true distance in world units, which
    // submit needs to compare it with a radius. A plane with no normal is left as it is, to avoid
    // dividing by zero.
    const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    if (len > 0)
      for (int c = 0; c < 4; ++c) p[c] /= len;
  }
}

// Returns a mask with bit i set when lights_[i] can add light inside the sphere. The bits index
// the current frame's list, so a mask means nothing after the next gather_lights. At most 16
// lights are gathered, so 32 bits are enough.
std::uint32_t GreyboxRenderer::lights_reaching(engine::Vec3 centre, float radius) const {
  std::uint32_t mask = 0;
  for (int i = 0; i < light_count_; ++i) {
    const LightData& l = lights_[i];
    if (l.pos[3] > 1.5f) {  // directional: everywhere
      mask |= 1u << i;
      continue;
    }
    // A point or spot light adds nothing beyond its range.
    const float dx = l.pos[0] - centre.x, dy = l.pos[1] - centre.y, dz = l.pos[2] - centre.z;
    // The spheres overlap when the centres are closer than range plus radius; both sides are
    // squared to save a root. With range 9 and radius 1, a light 9.5 away counts (90.25 < 100) and
    // one 10 away does not. For a spot only the range is tested, not the cone.
    const float reach = l.color[3] + radius;
    if (dx * dx + dy * dy + dz * dz < reach * reach) mask |= 1u << i;
  }
  return mask;
}

// Writes to the program in use, so call it only while program_ is bound. Submits made afterwards
// follow the new mode, as submit and draw_now read the flag as well.
void GreyboxRenderer::set_unlit(bool unlit) {
  unlit_ = unlit;
  glUniform1i(u_unlit_, unlit ? 1 : 0);
}

void GreyboxRenderer::submit(const Mesh& mesh, const Mat4& model, engine::Color color, bool queue) {
  // The meshes are centred on their origin, so the translation column is the centre of the
  // bounding sphere in the world.
  const engine::Vec3 centre{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
  float scale = 0;
  for (int c = 0; c < 3; ++c) {
    const float x = model.at(0, c), y = model.at(1, c), z = model.at(2, c);
    // The longest column is the largest stretch along an axis, so under uneven scale the sphere
    // may come out larger than needed but still holds the shape. A scale of (1, 3, 1) triples the
    // radius.
    scale = std::max(scale, x * x + y * y + z * z);
  }
  const float radius = mesh.radius * std::sqrt(scale);
  // Being wholly behind one plane is enough to drop the mesh. A sphere that straddles a plane is
  // kept, and one near a corner of the view may be kept although it cannot be seen.
  for (const float* p : planes_)
    if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return;
  const std::uint32_t lights = unlit_ ? 0 : lights_reaching(centre, radius);
  if (!queue) {
    draw_now(mesh, model, color, lights);
    return;
  }
  const engine::Vec3 d = centre - eye_;
  // Keeps a pointer to the mesh, so it must be one of the member meshes, which outlive the queue.
  // The model, colour and light mask are copied, and draw_now uses them later with the lit or
  // unlit mode in force at that time.
  draws_.push_back({&mesh, model, color, engine::dot(d, d), lights});
}

void GreyboxRenderer::draw_now(const Mesh& mesh, const Mat4& model, engine::Color color, std::uint32_t lights) {
  // Normals go through the inverse transpose of the model's 3x3; its
  // cofactors (here row by row) are that up to a factor, which the
  // shader's normalize removes.
  const auto a = [&](int r, int c) { return model.at(r, c); };
  // For a scale of (2, 1, 1) the cofactors are (1, 2, 2), twice the true inverse (0.5, 1, 1). A
  // mirrored model turns the sign round, which the shader hides by flipping normals towards the
  // eye.
  const float normal_matrix[9] = {
      a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2), a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0),
      a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0), a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1),
      a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2), a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0),
  };
  glUniformMatrix4fv(u_model_, 1, GL_FALSE, model.m);
  // Transposed on upload because the array above is written row by row, while GL reads matrices
  // column by column.
  glUniformMatrix3fv(u_normal_matrix_, 1, GL_TRUE, normal_matrix);
  glUniform4f(u_color_, color.r, color.g, color.b, color.a);
  // Neighbouring draws often share the same lights, so the arrays are sent only when the mask
  // changes. Unlit draws leave the uploaded set and its mask alone.
  if (!unlit_ && lights != uploaded_lights_) {
    int n = 0;
    // Packs the chosen lights without gaps, since the shader loops from 0 to the count. Lights 0
    // and 3 become entries 0 and 1.
    for (int i = 0; i < light_count_; ++i)
      if (lights & (1u << i)) drawn_lights_[n++] = lights_[i];
    glUniform1i(u_light_count_, n);
    // One call covers all the lights, because each LightData is twelve floats in a row, that is
    // three vec4s. With no lights only the count is sent, and the shape shows its ambient light
    // alone.
    if (n > 0) glUniform4fv(u_lights_, n * 3, &drawn_lights_[0].pos[0]);
    uploaded_lights_ = lights;
  }
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
  ++drawn_;
}

// Size is read differently by kind: full extents for a box, radius in x for a sphere, radius in x
// and total height in y for a capsule, x and z extents for a plane. Grow pads each side in the
// shape's own space, before the scale in base. Unknown kinds draw nothing.
void GreyboxRenderer::draw_shape(int kind, engine::Vec3 size, const Mat4& base, engine::Color color, float grow,
                                 bool queue) {
  using engine::ShapeKind;
  using engine::Vec3;
  auto scaled = [&](Vec3 t, Vec3 s) { return base * Mat4::trs(t, engine::Quat::identity(), s); };
  switch (ShapeKind(kind)) {
    case ShapeKind::Box:
      submit(cube_, scaled({}, size + Vec3{grow, grow, grow} * 2), color, queue);
      break;
    case ShapeKind::Sphere: {
      float r = size.x + grow;
      submit(sphere_, scaled({}, {r, r, r}), color, queue);
      break;
    }
    case ShapeKind::Capsule: {
      float r = size.x + grow;
      float h = size.y + 2 * grow;
      // The straight part is what the two caps leave of the height. Radius 0.5 and height 2 give a
      // body of 1 with cap centres at ±0.5, so the tips reach ±1. When the height is below twice
      // the radius the body is 0 and the caps merge into one sphere.
      float body = h - 2 * r > 0 ? h - 2 * r : 0;
      submit(cylinder_, scaled({}, {r, body, r}), color, queue);
      submit(sphere_, scaled({0, body * 0.5f, 0}, {r, r, r}), color, queue);
      submit(sphere_, scaled({0, -body * 0.5f, 0}, {r, r, r}), color, queue);
      break;
    }
    case ShapeKind::Plane:
      submit(plane_, scaled({}, {size.x + 2 * grow, 1, size.z + 2 * grow}), color, queue);
      break;
    case ShapeKind::None: break;
  }
}

void GreyboxRenderer::read_settings(engine::Engine& e) {
  fog_density_ = setting(e, "fog_density", 0.045f);
  ambient_ = setting(e, "ambient", 0.09f);
  eye_light_ = setting(e, "eye_light", 0.35f);
  // Reset on each read, so a scene without a fog_color does not keep the colour of the one before.
  fog_color_ = {0.015f, 0.015f, 0.022f, 1};
  if (const engine::SceneDesc* d = e.scene_desc())
    if (const engine::Value* v = d->setting("fog_color"))
      if (auto* c = v->get_if<engine::Color>()) fog_color_ = *c;
}

void GreyboxRenderer::gather_lights(engine::Engine& e, engine::Vec3 eye, engine::Vec3 eye_forward, int max_lights) {
  light_count_ = 0;
  // Held within 1..k_max_lights, the size of lights_. Once the cap is reached further lights are
  // dropped in list order, whatever their distance or strength.
  const int cap = max_lights < 1 ? 1 : max_lights > k_max_lights ? k_max_lights : max_lights;
  auto add = [&](engine::Vec3 p, float kind, engine::Vec3 d, float cos_half, engine::Color c, float intensity,
                 float range) {
    if (light_count_ >= cap) return;
    LightData& l = lights_[light_count_++];
    l = LightData{{p.x, p.y, p.z, kind}, {d.x, d.y, d.z, cos_half},
                  {c.r * intensity, c.g * intensity, c.b * intensity, range}};
  };
  // The eye's own weak light: enough to make out walls nearby.
  if (eye_light_ > 0) add(eye + eye_forward * 0.2f, 0, eye_forward, 0, {0.85f, 0.88f, 1.0f, 1}, eye_light_, 9);
  if (auto* rs = e.system<engine::RenderSystem>())
    for (engine::Light* l : rs->lights.items()) {
      if (!l || !l->active_and_enabled()) continue;
      const engine::SceneObject& o = l->object();
      float kind = l->kind == engine::LightKind::Point ? 0.f : l->kind == engine::LightKind::Spot ? 1.f : 2.f;
      float cos_half = std::cos(l->spot_angle * 0.5f * engine::k_deg_to_rad);
      add(o.position(), kind, o.forward(), cos_half, l->color, l->intensity, l->range);
    }
}

void GreyboxRenderer::draw(engine::Engine& e, int width, int height, int max_lights, engine::Vec2 jitter) {
  drawn_ = 0;
  read_settings(e);
  glViewport(0, 0, width, height);
  glClearColor(fog_color_.r, fog_color_.g, fog_color_.b, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // Cleared before the early return, so has_view() tells callers when this frame set no matrices
  // and the stored ones are still from an earlier frame.
  has_view_ = false;
  auto* physics = e.system<engine::PhysicsWorld>();
  engine::Camera* cam = physics ? physics->view_camera() : nullptr;
  auto* rs = e.system<engine::RenderSystem>();
  if (!cam || !rs || width <= 0 || height <= 0) return;

  const engine::SceneObject& co = cam->object();
  engine::Vec3 eye = co.position();
  float aspect = float(width) / float(height);
  // Near is kept at 0.01 or more and far at least 1 beyond it, so that the projection never
  // divides by a zero depth range.
  float near_clip = cam->near_clip > 0.01f ? cam->near_clip : 0.01f;
  float far_clip = cam->far_clip > near_clip + 1 ? cam->far_clip : near_clip + 1;
  projection_ = Mat4::perspective(cam->fov, aspect, near_clip, far_clip);
  view_ = Mat4::view(eye, co.rotation());
  view_projection_ = projection_ * view_;
  eye_ = eye;
  has_view_ = true;
  gather_lights(e, eye, co.forward(), max_lights);
  // The jitter moves the image by a fraction of a pixel: clip x += jitter.x * w.
  Mat4 jittered = projection_;
  // Only this copy is shifted; projection_ and view_projection_ stay as they are for the callers
  // that need steady matrices.
  jittered.at(0, 2) += jitter.x;
  jittered.at(1, 2) += jitter.y;
  const Mat4 drawn_view_proj = jittered * view_;

  // Built from the jittered matrix, so culling matches what is really rasterised.
  set_view_planes(drawn_view_proj);

  glUseProgram(program_);
  glUniformMatrix4fv(u_view_proj_, 1, GL_FALSE, drawn_view_proj.m);
  glUniform3f(u_eye_, eye.x, eye.y, eye.z);
  glUniform3f(u_fog_color_, fog_color_.r, fog_color_.g, fog_color_.b);
  glUniform1f(u_fog_density_, fog_density_);
  glUniform1f(u_ambient_, ambient_);
  // No real mask equals all ones, as only 16 bits can be set, so the first lit draw of the frame
  // must upload its lights. Without this, a mask equal to last frame's would keep last frame's
  // light positions.
  uploaded_lights_ = ~0u;
  set_unlit(false);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides are drawn: planes can be seen from below, and the meshes need no agreed winding.
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  // Opaque shapes first, nearest first; then the see-through ones, in the
  // scene's order, blended over them.
  draws_.clear();
  for (engine::Renderer* r : rs->renderers.items()) {
    // The see-through pass tests the opposite with the same limit, so a renderer lands in exactly
    // one of the two passes.
    if (!r || !r->active_and_enabled() || r->color.a < 0.999f) continue;
    const engine::SceneObject& o = r->object();
    draw_shape(int(r->kind), r->size, Mat4::trs(o.position(), o.rotation(), o.lossy_scale()), r->color, 0, true);
  }
  std::sort(draws_.begin(), draws_.end(), [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
  for (const Draw& d : draws_) draw_now(*d.mesh, d.model, d.color, d.lights);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through shapes are still hidden by opaque ones in front, but write no depth, so they do
  // not cut out others drawn after them.
  glDepthMask(GL_FALSE);
  for (engine::Renderer* r : rs->renderers.items()) {
    if (!r || !r->active_and_enabled() || r->color.a >= 0.999f) continue;
    const engine::SceneObject& o = r->object();
    draw_shape(int(r->kind), r->size, Mat4::trs(o.position(), o.rotation(), o.lossy_scale()), r->color, 0);
  }

  // Particle motes: pale specks thrown out from the effect while it plays.
  set_unlit(true);
  for (engine::ParticleEffect* p : rs->particles.items()) {
    if (!p || !p->active_and_enabled() || !p->playing()) continue;
    const engine::SceneObject& o = p->object();
    int n = int(p->emission_rate * 0.6f);
    // An emission rate of 50 gives 30 motes, while 100 gives 60, cut to 48.
    n = n < 4 ? 4 : n > 48 ? 48 : n;
    float t = float(p->time());
    for (int k = 0; k < n; ++k) {
      // Nothing is stored per mote: its direction, phase and size come from hashes of its index,
      // so it keeps its path from frame to frame and only the time moves it.
      float a = hash01(std::uint32_t(k) * 3u + 1u) * 2 * engine::k_pi;
      float b = hash01(std::uint32_t(k) * 3u + 2u) * 0.9f + 0.1f;
      // Runs from 0 to 1 and starts again every 1.25 units of time; the hash spreads the motes
      // over the cycle so that they do not leave together.
      float phase = std::fmod(t * 0.8f + hash01(std::uint32_t(k) * 3u + 3u), 1.0f);
      // b lies in 0.1..1, so a mote always rises along the effect's own up axis, and the steeper
      // it climbs the less it spreads sideways.
      engine::Vec3 dir{std::cos(a) * (1 - b), b, std::sin(a) * (1 - b)};
      engine::Vec3 at = o.position() + o.rotation() * dir * (phase * (0.3f + p->start_speed * 0.06f));
      float size = (p->start_size_min + (p->start_size_max - p->start_size_min) * hash01(std::uint32_t(k) + 77u)) * 0.04f;
      // Fades from 0.8 to nothing as the phase ends, which hides the jump back to the start.
      engine::Color c{0.8f, 0.85f, 0.9f, (1 - phase) * 0.8f};
      submit(sphere_, Mat4::trs(at, engine::Quat::identity(), {size, size, size}), c);
    }
  }

  // Outlines: each outlined object marks its silhouette in the stencil, then
  // a slightly larger copy in the outline colour is drawn around it, unlit.
  set_unlit(true);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  int ref = 0;
  for (engine::Outline* ol : rs->outlines.items()) {
    if (!ol || !ol->on()) continue;
    engine::Renderer* r = ol->object().get<engine::Renderer>();
    if (!r || !r->active_and_enabled()) continue;
    // Cycles through 1..254 and never gives 0, the cleared value. Each object gets its own number,
    // so one object's silhouette does not block the rim of the next.
    ref = ref % 254 + 1;
    const engine::SceneObject& o = r->object();
    Mat4 base = Mat4::trs(o.position(), o.rotation(), o.lossy_scale());
    glStencilFunc(GL_ALWAYS, ref, 0xff);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Without the depth test the whole silhouette is marked, even where something nearer covers
    // it; otherwise the larger copy could fill those unmarked parts.
    glDisable(GL_DEPTH_TEST);
    draw_shape(int(r->kind), r->size, base, r->color, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    // The larger copy passes only outside the object's own mark, which leaves just the rim. Depth
    // testing is on again, so nearer shapes hide it. A width of 3 grows the shape by 0.03 on each
    // side.
    glStencilFunc(GL_NOTEQUAL, ref, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    draw_shape(int(r->kind), r->size, base, ol->color, 0.01f * ol->width);
  }
  glDisable(GL_STENCIL_TEST);
  // glClear obeys the depth mask, so it must be on again before the next frame clears its depth.
  glDepthMask(GL_TRUE);
  set_unlit(false);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace app::desktop
