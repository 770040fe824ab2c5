#include "app/desktop/PostPasses.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/desktop/Gl.h"
#include "app/desktop/GlProgram.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"

namespace app::desktop {

namespace {

// One triangle that covers the screen, from the vertex id alone.
const char* k_fullscreen_vs = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Ambient occlusion from the depth buffer, at half the resolution: each
// pixel of the half-size target stands for the 2x2 pixels of the frame
// whose bottom-left one it reads. View-space positions are rebuilt from the
// depth, the normal from their slopes, and a spiral of samples in a disc of
// `u_radius` metres around the pixel counts the surfaces that rise above its
// tangent plane. It writes the occlusion and the view depth it belongs to,
// for the upsample.
const char* k_ao_fs = R"(#version 330 core
uniform sampler2D u_depth;
uniform mat4 u_inv_proj;
uniform vec2 u_texel;
uniform ivec2 u_size;
uniform float u_pixels_per_metre;
uniform float u_radius;
uniform int u_samples;
out vec4 o_ao;
vec3 view_pos(vec2 uv, float d) {
  vec4 v = u_inv_proj * vec4(uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  return v.xyz / v.w;
}
void main() {
  ivec2 at = min(ivec2(gl_FragCoord.xy) * 2, u_size - 1);
  vec2 uv = (vec2(at) + 0.5) * u_texel;
  float d = texelFetch(u_depth, at, 0).r;
  vec3 p = view_pos(uv, d);
  vec3 n = normalize(cross(dFdx(p), dFdy(p)));
  if (dot(n, p) > 0.0) n = -n;  // towards the eye
  if (d >= 1.0) { o_ao = vec4(1.0, 1e6, 0.0, 0.0); return; }
  float disc = min(u_radius * u_pixels_per_metre / max(p.z, 0.05), 160.0);
  // Interleaved gradient noise turns the spiral from pixel to pixel.
  float spin = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) * 6.2831853;
  float occluded = 0.0;
  float r2 = u_radius * u_radius;
  for (int i = 0; i < u_samples; ++i) {
    float t = (float(i) + 0.5) / float(u_samples);
    float a = spin + float(i) * 2.3999632;
    vec2 suv = uv + vec2(cos(a), sin(a)) * t * disc * u_texel;
    if (suv.x < 0.0 || suv.y < 0.0 || suv.x > 1.0 || suv.y > 1.0) continue;
    vec3 v = view_pos(suv, texture(u_depth, suv).r) - p;
    float vv = dot(v, v);
    float falloff = max(0.0, 1.0 - vv / r2);
    // Only what rises clearly above the tangent plane occludes: a flat
    // surface seen at a grazing angle stays clean.
    occluded += falloff * max(0.0, dot(v, n) * inversesqrt(vv + 1e-6) - 0.1);
  }
  float ao = clamp(1.0 - 3.0 * occluded / float(u_samples), 0.0, 1.0);
  o_ao = vec4(ao, p.z, 0.0, 0.0);
}
)";

// The occlusion brought back to the frame's resolution and applied: each
// pixel blends the four half-size pixels around it, each weighed by how
// close its depth is to the pixel's own, so that the occlusion of a surface
// does not bleed across an edge onto what stands in front of or behind it.
const char* k_ao_apply_fs = R"(#version 330 core
uniform sampler2D u_color;
uniform sampler2D u_depth;
uniform sampler2D u_ao;
uniform mat4 u_inv_proj;
uniform vec2 u_texel;
out vec4 o_color;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec4 col = texelFetch(u_color, at, 0);
  float d = texelFetch(u_depth, at, 0).r;
  if (d >= 1.0) { o_color = col; return; }
  vec2 uv = (vec2(at) + 0.5) * u_texel;
  vec4 v = u_inv_proj * vec4(uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  float z = v.z / v.w;
  // Half-size pixel h holds the occlusion of frame pixel 2h.
  vec2 q = vec2(at) * 0.5;
  ivec2 h0 = ivec2(floor(q));
  vec2 f = q - vec2(h0);
  ivec2 last = textureSize(u_ao, 0) - 1;
  float sum = 0.0, weight = 0.0;
  for (int k = 0; k < 4; ++k) {
    ivec2 o = ivec2(k & 1, k >> 1);
    vec2 s = texelFetch(u_ao, min(h0 + o, last), 0).rg;
    float bilinear = (o.x == 1 ? f.x : 1.0 - f.x) * (o.y == 1 ? f.y : 1.0 - f.y);
    float dz = (s.g - z) / max(z, 0.05);
    float w = (bilinear + 1e-3) / (1.0 + 400.0 * dz * dz);
    sum += s.r * w;
    weight += w;
  }
  float ao = sum / weight;
  o_color = vec4(col.rgb * mix(1.0, ao * ao, 0.9), col.a);
}
)";

// Temporal anti-aliasing: this frame (drawn with a sub-pixel jitter) blended
// with the history, reprojected through the camera's motion and kept within
// the colours of the pixel's 3x3 neighbourhood so that moving edges do not
// leave ghosts.
const char* k_taa_fs = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_color;
uniform sampler2D u_depth;
uniform sampler2D u_history;
uniform mat4 u_reproject;
uniform float u_blend;
uniform int u_valid;
out vec4 o_color;
void main() {
  // The neighbourhood is read texel by texel: no filtering to pay for.
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(u_color, 0) - 1;
  vec3 cur = texelFetch(u_color, at, 0).rgb;
  if (u_valid == 0) { o_color = vec4(cur, 1.0); return; }
  vec3 lo = cur, hi = cur;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) {
      vec3 c = texelFetch(u_color, clamp(at + ivec2(x, y), ivec2(0), last), 0).rgb;
      lo = min(lo, c);
      hi = max(hi, c);
    }
  float d = texelFetch(u_depth, at, 0).r;
  vec4 prev = u_reproject * vec4(v_uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  vec2 puv = prev.xy / prev.w * 0.5 + 0.5;
  if (prev.w <= 0.0 || puv.x < 0.0 || puv.y < 0.0 || puv.x > 1.0 || puv.y > 1.0) { o_color = vec4(cur, 1.0); return; }
  vec3 hist = clamp(texture(u_history, puv).rgb, lo, hi);
  o_color = vec4(mix(cur, hist, u_blend), 1.0);
}
)";

// Camera motion blur: each pixel's screen motion since the last frame, from
// its depth and the two frames' cameras, sampled along that motion, with a
// sample for each pixel of the smear up to `u_samples` (a pixel that moved
// less than half a pixel stays as it is).
const char* k_blur_fs = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_color;
uniform sampler2D u_depth;
uniform mat4 u_reproject;
uniform float u_strength;
uniform float u_max_uv;
uniform int u_samples;
out vec4 o_color;
void main() {
  float d = texture(u_depth, v_uv).r;
  vec4 prev = u_reproject * vec4(v_uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
  vec2 puv = prev.w > 0.0 ? prev.xy / prev.w * 0.5 + 0.5 : v_uv;
  vec2 motion = (v_uv - puv) * u_strength;
  float len = length(motion);
  if (len > u_max_uv) motion *= u_max_uv / len;
  float pixels = length(motion * vec2(textureSize(u_color, 0)));
  if (pixels < 0.5) { o_color = vec4(texelFetch(u_color, ivec2(gl_FragCoord.xy), 0).rgb, 1.0); return; }
  int n = min(u_samples, int(ceil(pixels)) + 1);
  vec3 sum = vec3(0.0);
  for (int i = 0; i < n; ++i) {
    float t = float(i) / float(n - 1) - 0.5;
    sum += texture(u_color, clamp(v_uv + motion * t, vec2(0.0), vec2(1.0))).rgb;
  }
  o_color = vec4(sum / float(n), 1.0);
}
)";

// A texture of w x h, sampled with `filter`, clamped at the edges.
unsigned make_texture(int w, int h, int internal_format, unsigned format, unsigned type, int filter) {
  unsigned t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, internal_format, w, h, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

unsigned color_texture(int w, int h) { return make_texture(w, h, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR); }

void check_complete(const char* what) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(std::string("the ") + what + " target cannot be made");
}

// Halton sequence in base b, index i >= 1: a well-spread value in (0, 1).
float halton(std::uint32_t i, std::uint32_t b) {
  float f = 1, r = 0;
  while (i > 0) {
    f /= float(b);
    r += f * float(i % b);
    i /= b;
  }
  return r;
}

void bind_texture(unsigned unit, unsigned tex) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, tex);
}

}  // namespace

QualityProfile quality_profile(int level) {
  // Very Low .. Ultra: fewer pixels, lights and occlusion samples on the lower levels.
  static const QualityProfile k_levels[] = {
      {0.5f, 3, 6}, {0.625f, 5, 8}, {0.75f, 8, 10}, {0.875f, 12, 12}, {1.0f, 16, 16}, {1.0f, 16, 24},
  };
  constexpr int n = int(sizeof k_levels / sizeof k_levels[0]);
  return k_levels[level < 0 ? 0 : level >= n ? n - 1 : level];
}

PostPasses::PostPasses() {
  ao_prog_ = program(k_ao_fs);
  ao_apply_prog_ = program(k_ao_apply_fs);
  ao_inv_proj_ = glGetUniformLocation(ao_prog_, "u_inv_proj");
  ao_texel_ = glGetUniformLocation(ao_prog_, "u_texel");
  ao_size_ = glGetUniformLocation(ao_prog_, "u_size");
  ao_pixels_per_metre_ = glGetUniformLocation(ao_prog_, "u_pixels_per_metre");
  ao_radius_ = glGetUniformLocation(ao_prog_, "u_radius");
  ao_samples_ = glGetUniformLocation(ao_prog_, "u_samples");
  apply_inv_proj_ = glGetUniformLocation(ao_apply_prog_, "u_inv_proj");
  apply_texel_ = glGetUniformLocation(ao_apply_prog_, "u_texel");
  taa_prog_ = program(k_taa_fs);
  blur_prog_ = program(k_blur_fs);
  taa_reproject_ = glGetUniformLocation(taa_prog_, "u_reproject");
  taa_blend_ = glGetUniformLocation(taa_prog_, "u_blend");
  taa_valid_ = glGetUniformLocation(taa_prog_, "u_valid");
  blur_reproject_ = glGetUniformLocation(blur_prog_, "u_reproject");
  blur_strength_ = glGetUniformLocation(blur_prog_, "u_strength");
  blur_max_uv_ = glGetUniformLocation(blur_prog_, "u_max_uv");
  blur_samples_ = glGetUniformLocation(blur_prog_, "u_samples");
  glGenVertexArrays(1, &empty_vao_);
}

PostPasses::~PostPasses() {
  free_targets();
  glDeleteVertexArrays(1, &empty_vao_);
  for (unsigned p : {ao_prog_, ao_apply_prog_, taa_prog_, blur_prog_}) glDeleteProgram(p);
}

unsigned PostPasses::program(const char* fragment) {
  unsigned p = build_program(k_fullscreen_vs, fragment, "post-processing");
  glUseProgram(p);
  // Samplers in a fixed order: colour, depth, history, occlusion.
  glUniform1i(glGetUniformLocation(p, "u_color"), 0);
  glUniform1i(glGetUniformLocation(p, "u_depth"), 1);
  glUniform1i(glGetUniformLocation(p, "u_history"), 2);
  glUniform1i(glGetUniformLocation(p, "u_ao"), 3);
  glUseProgram(0);
  return p;
}

void PostPasses::free_targets() {
  if (scene_fbo_) glDeleteFramebuffers(1, &scene_fbo_);
  if (scene_color_) glDeleteTextures(1, &scene_color_);
  if (scene_depth_) glDeleteTextures(1, &scene_depth_);
  for (Target* t : {&ping_[0], &ping_[1], &history_[0], &history_[1], &ao_half_}) {
    if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
    if (t->tex) glDeleteTextures(1, &t->tex);
    *t = {};
  }
  scene_fbo_ = scene_color_ = scene_depth_ = 0;
}

void PostPasses::make_targets(int w, int h) {
  free_targets();
  glGenFramebuffers(1, &scene_fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_fbo_);
  scene_color_ = color_texture(w, h);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene_color_, 0);
  scene_depth_ = make_texture(w, h, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, scene_depth_, 0);
  check_complete("scene");
  for (Target* t : {&ping_[0], &ping_[1], &history_[0], &history_[1]}) {
    glGenFramebuffers(1, &t->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    t->tex = color_texture(w, h);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->tex, 0);
    check_complete("post-processing");
  }
  // The occlusion and its view depth, a pixel for each 2x2 of the frame.
  half_w_ = (w + 1) / 2;
  half_h_ = (h + 1) / 2;
  glGenFramebuffers(1, &ao_half_.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, ao_half_.fbo);
  ao_half_.tex = make_texture(half_w_, half_h_, GL_RG32F, GL_RG, GL_FLOAT, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, ao_half_.tex, 0);
  check_complete("occlusion");
  w_ = w;
  h_ = h;
  history_valid_ = false;
}

void PostPasses::gather_components(engine::Engine& engine) {
  for (auto& v : volumes_) v = nullptr;
  int n = 0;
  for (engine::PostProcessVolume* v : engine.find_components<engine::PostProcessVolume>(true))
    if (n < k_max_volumes) volumes_[n++] = v;
  first_layer_ = engine.find_component<engine::PostProcessLayer>(true);
}

PostSettings PostPasses::read_settings(engine::Engine& engine) {
  if (engine.scene_loads() != seen_loads_) {
    seen_loads_ = engine.scene_loads();
    gather_components(engine);
    prev_valid_ = last_valid_ = false;
    history_valid_ = false;
  }
  PostSettings s;
  for (auto& v : volumes_) {
    if (!v || !v->active_and_enabled()) continue;
    s.motion_blur = s.motion_blur || v->motion_blur;
    s.ambient_occlusion = s.ambient_occlusion || v->ambient_occlusion;
  }
  engine::PostProcessLayer* layer = nullptr;
  auto* physics = engine.system<engine::PhysicsWorld>();
  if (engine::Camera* cam = physics ? physics->view_camera() : nullptr) layer = cam->object().get<engine::PostProcessLayer>();
  if (!layer && first_layer_ && first_layer_->active_and_enabled()) layer = first_layer_.get();
  s.temporal_aa = layer && layer->anti_aliasing == engine::AntiAliasing::Temporal;
  if (auto* q = engine.system<engine::QualitySettings>()) s.quality = quality_profile(q->level());
  return s;
}

void PostPasses::begin_timing(Pass p) {
  if (timer_) timer_->begin(p);
}

void PostPasses::end_timing() {
  if (timer_) timer_->end();
}

void PostPasses::begin(int width, int height) {
  if (width != w_ || height != h_ || !scene_fbo_) make_targets(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_fbo_);
  begin_timing(ScenePass);
}

void PostPasses::copy_depth(unsigned out_fbo, PixelRect out) const {
  if (!scene_fbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, out_fbo);
  glBlitFramebuffer(0, 0, w_, h_, out.x, out.y, out.x + out.w, out.y + out.h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, out_fbo);
}

engine::Vec2 PostPasses::jitter(const PostSettings& settings) const {
  if (!settings.temporal_aa || w_ <= 0 || h_ <= 0) return {0, 0};
  // Eight sub-pixel positions, in clip units (two per pixel across the screen).
  std::uint32_t i = frame_ % 8 + 1;
  return {(halton(i, 2) - 0.5f) * 2.0f / float(w_), (halton(i, 3) - 0.5f) * 2.0f / float(h_)};
}

void PostPasses::finish(const PostSettings& s, const FrameCamera& cam, unsigned out_fbo, PixelRect out) {
  ++frame_;
  Mat4 view_proj = cam.projection * cam.view;
  // The motion is that of the engine's last step: a frame drawn again
  // without a step between (a screenshot) keeps the camera it came from.
  const bool new_step = cam.step != last_step_;
  if (new_step) {
    prev_view_proj_ = last_view_proj_;
    prev_valid_ = last_valid_;
    last_view_proj_ = view_proj;
    last_valid_ = cam.valid;
    last_step_ = cam.step;
  }
  // Clip space of this frame to clip space of the step before.
  Mat4 reproject = (prev_valid_ ? prev_view_proj_ : view_proj) * view_proj.inverse();
  // The history was made with this frame's camera when no step came between.
  Mat4 history_reproject = new_step ? reproject : Mat4{};

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(empty_vao_);
  glViewport(0, 0, w_, h_);
  bind_texture(1, scene_depth_);

  unsigned current = scene_color_;
  int ping = 0;
  auto run = [&](unsigned prog, unsigned into_fbo) {
    glBindFramebuffer(GL_FRAMEBUFFER, into_fbo);
    glUseProgram(prog);
    bind_texture(0, current);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  };

  if (s.ambient_occlusion && cam.valid) {
    begin_timing(AoPass);
    // The occlusion at half the resolution (it varies slowly over a
    // surface), then brought back up along the depth and applied.
    const Mat4 inv_proj = cam.projection.inverse();
    glUseProgram(ao_prog_);
    glUniformMatrix4fv(ao_inv_proj_, 1, GL_FALSE, inv_proj.m);
    glUniform2f(ao_texel_, 1.0f / float(w_), 1.0f / float(h_));
    glUniform2i(ao_size_, w_, h_);
    glUniform1f(ao_pixels_per_metre_, 0.5f * float(h_) * cam.projection.at(1, 1));
    glUniform1f(ao_radius_, 0.6f);
    glUniform1i(ao_samples_, s.quality.ao_samples);
    glBindFramebuffer(GL_FRAMEBUFFER, ao_half_.fbo);
    glViewport(0, 0, half_w_, half_h_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glViewport(0, 0, w_, h_);
    glUseProgram(ao_apply_prog_);
    glUniformMatrix4fv(apply_inv_proj_, 1, GL_FALSE, inv_proj.m);
    glUniform2f(apply_texel_, 1.0f / float(w_), 1.0f / float(h_));
    bind_texture(3, ao_half_.tex);
    run(ao_apply_prog_, ping_[ping].fbo);
    current = ping_[ping].tex;
    ping ^= 1;
  }
  if (s.temporal_aa && cam.valid) {
    begin_timing(TaaPass);
    glUseProgram(taa_prog_);
    glUniformMatrix4fv(taa_reproject_, 1, GL_FALSE, history_reproject.m);
    glUniform1f(taa_blend_, 0.9f);
    glUniform1i(taa_valid_, history_valid_ && prev_valid_ ? 1 : 0);
    bind_texture(2, history_[history_read_].tex);
    const int write = history_read_ ^ 1;
    run(taa_prog_, history_[write].fbo);
    current = history_[write].tex;
    history_read_ = write;
    history_valid_ = true;
  } else {
    history_valid_ = false;  // a history left standing would ghost when the switch comes back on
  }
  // A camera that has not moved since the step before smears nothing.
  const Mat4 identity;
  bool moved = false;
  for (int i = 0; i < 16; ++i) moved = moved || std::fabs(reproject.m[i] - identity.m[i]) > 1e-6f;
  if (s.motion_blur && cam.valid && prev_valid_ && moved) {
    begin_timing(BlurPass);
    glUseProgram(blur_prog_);
    glUniformMatrix4fv(blur_reproject_, 1, GL_FALSE, reproject.m);
    glUniform1f(blur_strength_, prev_valid_ ? 1.0f : 0.0f);
    glUniform1f(blur_max_uv_, 0.06f);
    glUniform1i(blur_samples_, 12);
    run(blur_prog_, ping_[ping].fbo);
    current = ping_[ping].tex;
    ping ^= 1;
  }

  // Into the frame the UI is drawn on, scaled up from the quality's resolution.
  begin_timing(ResolvePass);
  unsigned read_fbo = current == scene_color_ ? scene_fbo_ : 0;
  if (!read_fbo)
    for (const Target* t : {&ping_[0], &ping_[1], &history_[0], &history_[1]})
      if (t->tex == current) read_fbo = t->fbo;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read_fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, out_fbo);
  glBlitFramebuffer(0, 0, w_, h_, out.x, out.y, out.x + out.w, out.y + out.h, GL_COLOR_BUFFER_BIT,
                    w_ == out.w && h_ == out.h ? GL_NEAREST : GL_LINEAR);
  end_timing();

  glBindFramebuffer(GL_FRAMEBUFFER, out_fbo);
  glUseProgram(0);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glViewport(out.x, out.y, out.w, out.h);
}

}  // namespace app::desktop
