#pragma once
// The depth test of the 3D texts, which are drawn with the UI (facing the
// screen, sized by distance) but must hide behind the level: every pixel of
// a text's glyphs takes the depth of the surface the text is written on
// under that pixel (where the view ray through it meets the text's shape,
// brought k_gap towards the eye, so the text's own sign never hides it), or,
// off that shape and for a text on no shape, the depth of its anchor
// brought a little towards the eye; it is then tested against the world's
// depth, which the frame holds under the UI, and drawn only where nothing of
// the level stands in front of it. Texts are drawn before the UI, so the UI
// covers them.
//
// It works through Dear ImGui's draw-list callbacks: before a text's glyphs
// a callback binds a program of its own (the same vertex layout as ImGui's)
// with that text's shape; the last callback gives ImGui its state back.
#include <cstddef>
#include <vector>

#include "app/desktop/GlMath.h"
#include "engine/core/Math.h"

struct ImDrawList;
struct ImDrawCmd;

namespace app::desktop {

class WorldTextDepth {
 public:
  // How far the text stands in front of the surface it is written on.
  static constexpr float k_gap = 0.02f;
  // How far a text on no shape stands in front of its anchor.
  static constexpr float k_lift = 0.05f;

  WorldTextDepth() = default;
  ~WorldTextDepth();
  WorldTextDepth(const WorldTextDepth&) = delete;
  WorldTextDepth& operator=(const WorldTextDepth&) = delete;

  // Once a frame, before the texts: the world's camera, where the game's
  // screen lies in the picture (pixels from its top-left corner) and the
  // picture's size, and how many texts may come.
  void begin(const Mat4& view_proj, engine::Vec3 eye, float x, float y, float w, float h, float picture_w,
             float picture_h, std::size_t texts);
  // The text drawn next on `dl` stands at `anchor`, written on the box of
  // half extents `half` centred there and turned by `rotation` (`half` all
  // zero: on no shape).
  void add(ImDrawList* dl, engine::Vec3 anchor, engine::Quat rotation, engine::Vec3 half);
  // After the last text: ImGui's own state back (nothing when none came).
  void end(ImDrawList* dl);

 private:
  struct Text {
    WorldTextDepth* owner = nullptr;
    Mat4 world_to_box;  // rotation and translation only
    engine::Vec3 half{};
    bool on_shape = false;
    float anchor_depth = 0;  // window depth of the anchor brought k_lift towards the eye
  };
  static void use_text(const ImDrawList*, const ImDrawCmd* cmd);
  static void finish(const ImDrawList*, const ImDrawCmd* cmd);
  // The program, made at the first use from ImGui's own (its attribute
  // places); false when it cannot be made (the texts then go untested).
  bool ready();
  float window_depth(engine::Vec3 p) const;

  std::vector<Text> texts_;  // reserved in begin: the callbacks point into it
  Mat4 view_proj_, inv_view_proj_;
  engine::Vec3 eye_{};
  float viewport_[4] = {0, 0, 1, 1};  // the game's screen in framebuffer pixels (bottom-left origin)
  float ortho_[16] = {};
  unsigned program_ = 0;
  bool failed_ = false;
  int u_proj_ = -1, u_inv_view_proj_ = -1, u_view_proj_ = -1, u_viewport_ = -1, u_eye_ = -1, u_world_to_box_ = -1,
      u_half_ = -1, u_on_shape_ = -1, u_anchor_depth_ = -1, u_gap_ = -1, u_texture_ = -1;
};

}  // namespace app::desktop
