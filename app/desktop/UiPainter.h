#pragma once
// Draws the scene's UI with Dear ImGui's draw lists: every active canvas
// (by sort order, then in hierarchy order, children over their parents, as
// the UI system hits them), scaled from its reference resolution by the
// canvas itself; labels with their size, colour and alignment (outlined
// where no panel backs them); images as
// coloured panels or their sprite's picture (GreyboxImages); buttons, sliders, toggles,
// dropdowns, the joystick and on-screen buttons in their current state;
// panel-group alpha; the overlay's labels; and, under all of them, 3D text
// meshes projected from the world, each pixel tested against the world's
// depth (which the frame must hold when the draw list is rendered) at the
// depth of the surface it is written on (WorldTextDepth), so that a wall in
// front hides it. The pointer itself is handled by the engine's UI system, so a
// click in the window fires exactly what a scripted press would.
#include <string_view>
#include <vector>

#include "app/desktop/Fonts.h"
#include "app/desktop/GlMath.h"
#include "app/desktop/GreyboxImages.h"
#include "app/desktop/WorldTextDepth.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

struct ImDrawList;

namespace engine {
class Engine;
class SceneObject;
class Canvas;
class Dropdown;
}  // namespace engine

namespace app::desktop {

// The game's screen in the picture: its top-left corner and size, in pixels.
struct ScreenArea {
  float x = 0, y = 0, w = 1, h = 1;
};

// The world camera the 3D texts are projected with.
struct WorldView {
  Mat4 view_proj;
  engine::Vec3 eye;
};

class UiPainter {
 public:
  explicit UiPainter(const UiFont& font) : font_(font) {}

  // Draws onto `dl` the game's screen, which lies at `area` of the picture
  // (nothing is drawn outside it). `world` is the world view (null without
  // a camera) for the 3D texts.
  void draw(engine::Engine& engine, ImDrawList* dl, ScreenArea area, const WorldView* world);

  // While the cursor is captured the on-screen controls cannot be reached
  // with the mouse: each then shows the desktop key that works it.
  void set_show_keys(bool on) { show_keys_ = on; }

  // The width of one line of text at `size` pixels.
  float text_width(const char* begin, const char* end, float size) const;

  // Text in a rectangle (screen pixels, top-left origin), wrapped to its
  // width, aligned "left", "center" or "right", centred vertically; with
  // `outline`, each letter ringed in a contrasting colour.
  void text_in_rect(ImDrawList* dl, const char* begin, const char* end, float size, engine::Color color, float x,
                    float y, float w, float h, const char* align, bool outline = false) const;

 private:
  void draw_object(engine::Engine& e, ImDrawList* dl, const engine::SceneObject& o);
  void draw_texts_3d(engine::Engine& e, ImDrawList* dl, const WorldView& world);
  // A key cap reading `key`, centred at x on the bottom edge y of a control.
  void key_cap(ImDrawList* dl, std::string_view key, float x, float y, float scale) const;
  // Engine rect (bottom-left origin of the game's screen) to the picture (top-left origin).
  void to_screen(const engine::UIRect& r, float& x0, float& y0, float& x1, float& y1) const;

  const UiFont& font_;
  int width_ = 0, height_ = 0;  // the game's screen
  float ox_ = 0, oy_ = 0;        // its top-left corner in the picture
  const engine::SceneObject* hovered_ = nullptr;
  bool pointer_held_ = false;
  bool show_keys_ = false;
  std::vector<engine::Canvas*> canvases_;
  std::vector<const engine::Dropdown*> open_dropdowns_;
  WorldTextDepth text_depth_;  // the 3D texts' depth test
  GreyboxImages images_;       // the sprites' pictures
};

}  // namespace app::desktop
