/*
 * Gives text drawn through ImGui a depth, so that the world can hide it. Work falls into two
 * phases. While the draw list is built, begin stores the camera and viewport, add records one text
 * and queues a callback pointing at its record, and end queues the clean-up. While the list is
 * rendered, those callbacks run in between the glyphs: use_text binds the program with that text's
 * values, and finish undoes the depth state. The object and its records must therefore stay
 * unchanged until the list has been rendered.
 */
#include "app/desktop/WorldTextDepth.h"

#include "app/desktop/Gl.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "app/desktop/GlProgram.h"

namespace app::desktop {

namespace {

// ImGui's own vertex stage, at the attribute places of ImGui's program.
constexpr const char* k_vertex = R"(#version 330 core
layout(location = %d) in vec2 Position;
layout(location = %d) in vec2 UV;
layout(location = %d) in vec4 Color;
uniform mat4 ProjMtx;
out vec2 Frag_UV;
out vec4 Frag_Color;
void main() {
  Frag_UV = UV;
  Frag_Color = Color;
  gl_Position = ProjMtx * vec4(Position.xy, 0, 1);
}
)";

// The glyph as ImGui draws it, at the depth of the text's surface under it.
constexpr const char* k_fragment = R"(#version 330 core
in vec2 Frag_UV;
in vec4 Frag_Color;
uniform sampler2D Texture;
uniform mat4 u_inv_view_proj;
uniform mat4 u_view_proj;
uniform vec4 u_viewport;
uniform vec3 u_eye;
uniform mat4 u_world_to_box;
uniform vec3 u_half;
uniform int u_on_shape;
uniform float u_anchor_depth;
uniform float u_gap;
out vec4 Out_Color;
void main() {
  Out_Color = Frag_Color * texture(Texture, Frag_UV.st);
  float depth = u_anchor_depth;
  if (u_on_shape == 1) {
    vec2 ndc = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw * 2.0 - 1.0;
    vec4 far4 = u_inv_view_proj * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(far4.xyz / far4.w - u_eye);
    vec3 o = (u_world_to_box * vec4(u_eye, 1.0)).xyz;
    vec3 d = (u_world_to_box * vec4(dir, 0.0)).xyz;
    vec3 inv = vec3(abs(d.x) > 1e-6 ? 1.0 / d.x : 1e6, abs(d.y) > 1e-6 ? 1.0 / d.y : 1e6,
                    abs(d.z) > 1e-6 ? 1.0 / d.z : 1e6);
    vec3 t0 = (-u_half - o) * inv, t1 = (u_half - o) * inv;
    vec3 lo = min(t0, t1), hi = max(t0, t1);
    float t_in = max(max(lo.x, lo.y), lo.z), t_out = min(min(hi.x, hi.y), hi.z);
    // Where the ray enters the shape, in front of the eye: the text lies there.
    if (t_in > u_gap && t_in <= t_out) {
      vec4 c = u_view_proj * vec4(u_eye + dir * (t_in - u_gap), 1.0);
      depth = clamp(c.z / c.w * 0.5 + 0.5, 0.0, 1.0);
    }
  }
  gl_FragDepth = depth;
}
)";

}  // namespace

// The program exists only if a text was rendered; deleting it needs the GL context still current.
WorldTextDepth::~WorldTextDepth() {
  if (program_) glDeleteProgram(program_);
}

// Takes the clip-space z and w from the matrix's last two rows and maps z / w from -1..1 to 0..1,
// so 0.5 becomes 0.75. A point at or behind the eye has no usable w and gets 0, the nearest depth.
float WorldTextDepth::window_depth(engine::Vec3 p) const {
  const Mat4& m = view_proj_;
  const float z = m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3);
  const float w = m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
  return w > 1e-4f ? std::clamp(z / w * 0.5f + 0.5f, 0.0f, 1.0f) : 0.0f;
}

void WorldTextDepth::begin(const Mat4& view_proj, engine::Vec3 eye, float x, float y, float w, float h,
                           float picture_w, float picture_h, std::size_t texts) {
  view_proj_ = view_proj;
  inv_view_proj_ = view_proj.inverse();
  eye_ = eye;
  viewport_[0] = x;
  // The area is measured from the top and GL's from the bottom: in a picture 1080 high, an area at
  // y = 100 with height 720 starts at 1080 - 820 = 260.
  viewport_[1] = picture_h - (y + h);
  // The fragment stage divides by this size, so it is kept at 1 or more.
  viewport_[2] = std::max(1.0f, w);
  viewport_[3] = std::max(1.0f, h);
  // ImGui's projection of the picture: pixels, top-left origin.
  const float o[16] = {2.0f / picture_w, 0, 0, 0, 0, -2.0f / picture_h, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
  // Stored column by column: x from 0 to picture_w becomes -1 to 1, and y from 0 to picture_h
  // becomes 1 to -1.
  std::copy(o, o + 16, ortho_);
  texts_.clear();
  // All growth happens here, before any callback holds a pointer to an element; clear keeps the
  // capacity of earlier frames.
  if (texts_.capacity() < texts) texts_.reserve(texts);
}

void WorldTextDepth::add(ImDrawList* dl, engine::Vec3 anchor, engine::Quat rotation, engine::Vec3 half) {
  // Growing the vector would move its elements and leave the callbacks already queued with
  // dangling pointers.
  if (texts_.size() == texts_.capacity()) return;  // more than begin was told: drawn as the one before
  Text& t = texts_.emplace_back();
  t.owner = this;
  t.on_shape = half.x > 0 || half.y > 0 || half.z > 0;
  t.half = half;
  // World to the box's axes: the inverse of its turn and place.
  t.world_to_box = Mat4::view(anchor, rotation);
  engine::Vec3 to_eye = eye_ - anchor;
  const float dist = to_eye.length();
  // An anchor within k_lift of the eye takes the nearest depth, which also avoids dividing by a
  // zero distance. Otherwise the point moves k_lift along the line to the eye: at distance 2 the
  // factor is 0.05 / 2 = 0.025.
  t.anchor_depth = dist <= k_lift ? 0.0f : window_depth(anchor + to_eye * (k_lift / dist));
  // ImGui runs callbacks in order with the drawing, so this must be queued before the text's
  // glyphs are added.
  dl->AddCallback(&WorldTextDepth::use_text, &t);
}

// The depth state is undone first; then ImGui's renderer is told to set up its own program and
// state for the UI that follows.
void WorldTextDepth::end(ImDrawList* dl) {
  if (texts_.empty()) return;
  dl->AddCallback(&WorldTextDepth::finish, nullptr);
  dl->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

// Made during rendering, not in the constructor, because ImGui's program has to be bound to be
// asked for its attribute places. A failure is remembered, so its message is printed once and not
// for every text.
bool WorldTextDepth::ready() {
  if (program_ || failed_) return program_ != 0;
  // ImGui's program is the one bound while its draw list is rendered.
  GLint imgui_program = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &imgui_program);
  const GLint pos = glGetAttribLocation(GLuint(imgui_program), "Position");
  const GLint uv = glGetAttribLocation(GLuint(imgui_program), "UV");
  const GLint color = glGetAttribLocation(GLuint(imgui_program), "Color");
  // GL answers -1 for an attribute the program lacks, so another program being bound is noticed
  // here.
  if (pos < 0 || uv < 0 || color < 0) {
    std::fprintf(stderr, "nightshift: 3D texts are drawn without their depth test (no ImGui program found)\n");
    failed_ = true;
    return false;
  }
  char vertex[1024];
  // Writes the three places into the shader's layout lines, so the vertex arrays ImGui has set up
  // also feed this program.
  std::snprintf(vertex, sizeof vertex, k_vertex, pos, uv, color);
  try {
    program_ = build_program(vertex, k_fragment, "3D text");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nightshift: 3D texts are drawn without their depth test: %s\n", e.what());
    failed_ = true;
    return false;
  }
  // A uniform that is not found gives -1, and GL ignores values set at that location.
  auto loc = [this](const char* n) { return glGetUniformLocation(program_, n); };
  u_proj_ = loc("ProjMtx");
  u_texture_ = loc("Texture");
  u_inv_view_proj_ = loc("u_inv_view_proj");
  u_view_proj_ = loc("u_view_proj");
  u_viewport_ = loc("u_viewport");
  u_eye_ = loc("u_eye");
  u_world_to_box_ = loc("u_world_to_box");
  u_half_ = loc("u_half");
  u_on_shape_ = loc("u_on_shape");
  u_anchor_depth_ = loc("u_anchor_depth");
  u_gap_ = loc("u_gap");
  return true;
}

// Runs once per text while the list is rendered. When the program cannot be had it returns before
// touching any state, and the glyphs are drawn by ImGui's own program.
void WorldTextDepth::use_text(const ImDrawList*, const ImDrawCmd* cmd) {
  const Text& t = *static_cast<const Text*>(cmd->UserCallbackData);
  WorldTextDepth& self = *t.owner;
  if (!self.ready()) return;
  glUseProgram(self.program_);
  glUniformMatrix4fv(self.u_proj_, 1, GL_FALSE, self.ortho_);
  glUniform1i(self.u_texture_, 0);
  glUniformMatrix4fv(self.u_inv_view_proj_, 1, GL_FALSE, self.inv_view_proj_.m);
  glUniformMatrix4fv(self.u_view_proj_, 1, GL_FALSE, self.view_proj_.m);
  glUniform4fv(self.u_viewport_, 1, self.viewport_);
  glUniform3f(self.u_eye_, self.eye_.x, self.eye_.y, self.eye_.z);
  glUniformMatrix4fv(self.u_world_to_box_, 1, GL_FALSE, t.world_to_box.m);
  glUniform3f(self.u_half_, t.half.x, t.half.y, t.half.z);
  glUniform1i(self.u_on_shape_, t.on_shape ? 1 : 0);
  glUniform1f(self.u_anchor_depth_, t.anchor_depth);
  glUniform1f(self.u_gap_, k_gap);
  // Tested against the world's depth, without writing to it.
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes. With the depth writes off, texts never hide one another by depth: where
  // they overlap, the later one is drawn on top.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
}

// Turns depth writes back on as well, because a mask left off would also stop later depth clears
// from working.
void WorldTextDepth::finish(const ImDrawList*, const ImDrawCmd*) {
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace app::desktop
