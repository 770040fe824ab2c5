#pragma once
// The greybox renderer's post-processing: the scene is drawn into an
// off-screen target (at the quality level's resolution scale), then the
// passes that the scene's post-processing set-up switches on run over it,
// and the result is scaled into the frame the UI is drawn on.
//
//   ambient occlusion  darkens creases and corners, from the depth buffer
//                      (a disc of samples around each pixel, normals from
//                      the depth's slopes), worked out at half the
//                      resolution and brought back up along the depth;
//   temporal AA        jitters the projection by a sub-pixel Halton offset
//                      each frame and blends the frame with the previous
//                      result, reprojected through the camera's motion and
//                      clamped to the pixel's neighbourhood;
//   motion blur        smears each pixel along the screen motion that the
//                      camera's turn and travel gave it since the last frame.
//
// The switches come from the scene's components: motion blur and ambient
// occlusion from any active post-processing volume, anti-aliasing from the
// post-processing layer on the view camera (or, when it has none, the first
// active layer of the scene). The quality level picks the resolution scale,
// the number of lights and the occlusion samples.
//
// Each pass is timed by the window's PassTimer, when it is on.
#include <cstdint>

#include "app/desktop/GlMath.h"
#include "app/desktop/PassTimer.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class PostProcessLayer;
class PostProcessVolume;
}  // namespace engine

namespace app::desktop {

// What the quality level changes in the greybox.
struct QualityProfile {
  float resolution_scale = 1;
  int max_lights = 16;  // the eye's light included
  int ao_samples = 12;
};
QualityProfile quality_profile(int level);

struct PostSettings {
  bool ambient_occlusion = false;
  bool motion_blur = false;
  bool temporal_aa = false;
  QualityProfile quality;
};

// A rectangle of a framebuffer, in pixels from its bottom-left corner.
struct PixelRect {
  int x = 0, y = 0, w = 1, h = 1;
};

// The camera of the frame that was drawn: the projection without the
// jitter and the view, for reprojection.
struct FrameCamera {
  Mat4 projection;
  Mat4 view;
  bool valid = false;
  std::uint64_t step = 0;  // the engine's frame count when it was drawn
};

class PostPasses {
 public:
  PostPasses();
  ~PostPasses();
  PostPasses(const PostPasses&) = delete;
  PostPasses& operator=(const PostPasses&) = delete;

  // The switches and the quality of the engine's current scene.
  PostSettings read_settings(engine::Engine& engine);

  // Binds the scene target of `width` x `height` for the renderer.
  void begin(int width, int height);
  // The clip-space offset to add to the projection this frame ((0, 0) without TAA).
  engine::Vec2 jitter(const PostSettings& settings) const;
  // Runs the passes and writes the result into the rectangle `out` of `out_fbo`.
  void finish(const PostSettings& settings, const FrameCamera& camera, unsigned out_fbo, PixelRect out);
  // Copies the world's depth (the scene target of the last `begin`) into the
  // rectangle `out` of the depth buffer of `out_fbo`, for what is drawn over
  // the world but must hide behind it.
  void copy_depth(unsigned out_fbo, PixelRect out) const;

  // Times the passes from here on (null: untimed); it outlives this.
  void set_timer(PassTimer* timer) { timer_ = timer; }

 private:
  struct Target {
    unsigned fbo = 0, tex = 0;
  };
  using Pass = PassTimer::Pass;
  static constexpr Pass ScenePass = PassTimer::Scene, AoPass = PassTimer::AmbientOcclusion,
                        TaaPass = PassTimer::TemporalAA, BlurPass = PassTimer::MotionBlur,
                        ResolvePass = PassTimer::Resolve;

  void make_targets(int w, int h);
  void free_targets();
  void gather_components(engine::Engine& engine);
  unsigned program(const char* fragment);
  void begin_timing(Pass p);
  void end_timing();

  int w_ = 0, h_ = 0;
  unsigned scene_fbo_ = 0, scene_color_ = 0, scene_depth_ = 0;
  Target ping_[2];
  Target history_[2];
  Target ao_half_;
  int half_w_ = 0, half_h_ = 0;
  int history_read_ = 0;
  bool history_valid_ = false;
  unsigned empty_vao_ = 0;
  unsigned ao_prog_ = 0, ao_apply_prog_ = 0, taa_prog_ = 0, blur_prog_ = 0;
  int ao_inv_proj_ = -1, ao_texel_ = -1, ao_size_ = -1, ao_pixels_per_metre_ = -1, ao_radius_ = -1, ao_samples_ = -1;
  int apply_inv_proj_ = -1, apply_texel_ = -1;
  int taa_reproject_ = -1, taa_blend_ = -1, taa_valid_ = -1;
  int blur_reproject_ = -1, blur_strength_ = -1, blur_max_uv_ = -1, blur_samples_ = -1;
  std::uint32_t frame_ = 0;
  Mat4 prev_view_proj_, last_view_proj_;
  bool prev_valid_ = false, last_valid_ = false;
  std::uint64_t last_step_ = ~0ull;

  // The scene's set-up components, gathered again after each scene load.
  std::uint64_t seen_loads_ = ~0ull;
  static constexpr int k_max_volumes = 8;
  engine::Ref<engine::PostProcessVolume> volumes_[k_max_volumes];
  engine::Ref<engine::PostProcessLayer> first_layer_;

  PassTimer* timer_ = nullptr;
};

}  // namespace app::desktop
