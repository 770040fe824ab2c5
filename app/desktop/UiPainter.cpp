/*
 * Paints the game's texts and controls into an ImGui draw list, in layers from back to front:
 * labels in the 3D world, the canvases by sort order, the lists of open dropdowns, then the
 * overlay labels. draw is the entry point and sets the state the other methods read: the area's
 * origin and size, the hovered object and whether the pointer is held. draw_object walks a
 * canvas's tree and collects the open dropdowns on its way, so that draw can paint their lists
 * afterwards. Text boxes from all layers go through text_in_rect, which wraps, aligns and
 * outlines.
 */
#include "app/desktop/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cfloat>
#include <cstring>

#include "app/desktop/InputMapper.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"

namespace app::desktop {

namespace {

// Channels are clamped and rounded to the nearest byte, so 0.5 becomes 128. alpha multiplies the
// colour's own before the clamp.
ImU32 col(engine::Color c, float alpha = 1) {
  auto b = [](float v) { return int(engine::clamp01(v) * 255.0f + 0.5f); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
}

// Alpha is left alone, so dimming a control darkens it without making it see-through.
engine::Color mul(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Climbs from the hovered object, so a pointer on a button's label also counts as being on the
// button. Nothing hovered gives false.
bool under(const engine::SceneObject* hovered, const engine::SceneObject& o) {
  for (const engine::SceneObject* h = hovered; h; h = h->parent())
    if (h == &o) return true;
  return false;
}

// Whether a label on `o` stands on a panel: a mostly opaque image drawn
// before it (on its object, on one above it up to its canvas, or on an
// earlier sibling of any of those) that covers the label's rectangle.
bool on_backing(const engine::SceneObject& o, const engine::UIRect& label) {
  // The image's own alpha times its inherited one must reach 0.6, and each edge may fall short of
  // the label by 1 unit, so rounding does not turn a fitting panel down.
  auto backs = [&label](const engine::SceneObject& p) {
    const auto* img = p.get<engine::Image>();
    if (!img || !img->active_and_enabled() || img->color.a * img->alpha() < 0.6f) return false;
    const engine::UIRect r = img->screen_rect();
    return r.x <= label.x + 1 && r.y <= label.y + 1 && r.x + r.w >= label.x + label.w - 1 &&
           r.y + r.h >= label.y + label.h - 1;
  };
  for (const engine::SceneObject* p = &o; p; p = p->parent()) {
    if (backs(*p)) return true;
    // Ends at the canvas or the root, after testing that object itself.
    if (p->get<engine::Canvas>() || !p->parent()) break;
    for (const engine::SceneObject* sibling : p->parent()->children()) {
      // Children are drawn in list order, so siblings from here on are painted over the label or
      // are the object itself and cannot be its backing.
      if (sibling == p) break;
      if (sibling->active_in_hierarchy() && backs(*sibling)) return true;
    }
  }
  return false;
}

// Starts at the parent, so a canvas does not count as lying above itself.
bool has_canvas_above(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
    if (p->get<engine::Canvas>()) return true;
  return false;
}

}  // namespace

// UI rectangles count y upwards from the bottom of the area, the draw list downwards from the top.
// In an area 720 high with oy_ = 0, a rectangle at y = 10 with h = 40 runs from y0 = 670 to y1 =
// 710.
void UiPainter::to_screen(const engine::UIRect& r, float& x0, float& y0, float& x1, float& y1) const {
  x0 = ox_ + r.x;
  x1 = ox_ + r.x + r.w;
  y0 = oy_ + float(height_) - (r.y + r.h);
  y1 = oy_ + float(height_) - r.y;
}

// Works in two passes, one to count lines and one to draw them. Both must break lines by the same
// steps, or the block is no longer centred. Here y counts downwards, as to_screen gives it.
void UiPainter::text_in_rect(ImDrawList* dl, const char* begin, const char* end, float size, engine::Color color,
                             float x, float y, float w, float h, const char* align, bool outline) const {
  if (!font_.font || size <= 0 || begin == end) return;
  ImFont* f = font_.font;
  float scale = size / font_.baked_size;
  float line_h = size * 1.15f;
  // A box no wider than the letter size is not wrapped at all; the text runs out of it instead of
  // breaking at each letter.
  float wrap = w > size ? w : FLT_MAX;
  // First pass counts the wrapped lines to centre the block vertically.
  int lines = 0;
  for (const char* s = begin; s < end;) {
    const char* nl = static_cast<const char*>(std::memchr(s, '\n', std::size_t(end - s)));
    const char* le = nl ? nl : end;
    // An empty line has no piece for the inner loop to count, yet it takes up a line's height; the
    // drawing pass does the same with cy.
    if (s == le) ++lines;
    for (const char* p = s; p < le;) {
      const char* e = f->CalcWordWrapPositionA(scale, p, le, wrap);
      // The wrap can return its starting point when nothing fits. Moving on regardless keeps the
      // loop from running forever.
      if (e == p) e = p + 1;
      ++lines;
      p = e;
      while (p < le && *p == ' ') ++p;
    }
    s = nl ? nl + 1 : end;
  }
  // For h = 100 and two lines of size 20, line_h is 23 and the block starts 27 below y. Text
  // taller than its box sticks out equally above and below.
  float top = y + (h - float(lines) * line_h) * 0.5f;
  ImU32 c = col(color);
  // The outline: dark round light letters, light round dark ones.
  ImU32 halo = 0;
  if (outline) {
    // Weighted brightness of the letters, with green counting most as it does to the eye.
    const bool light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.45f;
    halo = col(light ? engine::Color{0, 0, 0, color.a * 0.85f} : engine::Color{1, 1, 1, color.a * 0.7f});
  }
  // Any align other than "right" or "left" is centred.
  bool right = std::strcmp(align, "right") == 0, left = std::strcmp(align, "left") == 0;
  float cy = top;
  for (const char* s = begin; s < end;) {
    const char* nl = static_cast<const char*>(std::memchr(s, '\n', std::size_t(end - s)));
    const char* le = nl ? nl : end;
    if (s == le) cy += line_h;
    for (const char* p = s; p < le;) {
      const char* e = f->CalcWordWrapPositionA(scale, p, le, wrap);
      if (e == p) e = p + 1;
      const char* te = e;
      while (te > p && te[-1] == ' ') --te;
      // Measured without the trailing spaces, which would otherwise push centred and right-aligned
      // lines to the left.
      float tw = f->CalcTextSizeA(size, FLT_MAX, 0, p, te).x;
      float cx = left ? x : right ? x + w - tw : x + (w - tw) * 0.5f;
      const ImVec2 at{cx, cy + (line_h - size) * 0.5f};
      if (halo) {
        const float d = std::max(1.0f, size * 0.06f);
        // Eight copies, 45 degrees apart, make the outline; they go in before the letters so that
        // the letters lie on top.
        for (int i = 0; i < 8; ++i) {
          const float a = float(i) * engine::k_pi / 4.0f;
          dl->AddText(f, size, ImVec2(at.x + std::cos(a) * d, at.y + std::sin(a) * d), halo, p, te);
        }
      }
      dl->AddText(f, size, at, c, p, te);
      cy += line_h;
      p = e;
      while (p < le && *p == ' ') ++p;
    }
    s = nl ? nl + 1 : end;
  }
}

// Draws an object before its children, so the children lie over it. An inactive object drops its
// whole subtree.
void UiPainter::draw_object(engine::Engine& e, ImDrawList* dl, const engine::SceneObject& o) {
  if (!o.active_in_hierarchy()) return;
  auto* img = o.get<engine::Image>();
  auto* sel = o.get<engine::Selectable>();
  auto* txt = o.get<engine::Text>();
  // An object's image, control and text share one rectangle and alpha, taken from the first of
  // them that exists.
  const engine::UIElement* any = img ? static_cast<const engine::UIElement*>(img)
                                : sel ? static_cast<const engine::UIElement*>(sel)
                                      : static_cast<const engine::UIElement*>(txt);
  if (any && any->canvas()) {
    float x0, y0, x1, y1;
    to_screen(any->screen_rect(), x0, y0, x1, y1);
    float a = any->alpha();
    float s = any->canvas()->scale();
    // Kept for enabled controls only, so one that cannot be used does not light up.
    bool hot = sel && sel->can_interact() && under(hovered_, o);
    if (img && img->active_and_enabled()) {
      if (img->sprite.empty()) {
        dl->AddRectFilled({x0, y0}, {x1, y1}, col(img->color, a));
      } else {
        engine::Color tint = img->color;
        tint.a *= a;
        images_.draw(dl, img->sprite, x0, y0, x1, y1, tint, e.content());
      }
    }
    if (sel && sel->active_and_enabled()) {
      float dim = sel->can_interact() ? 1.0f : 0.5f;
      float w = x1 - x0, h = y1 - y0;
      // The kinds of control are told apart by their dynamic type; one that none of the casts
      // matches gets the plain button face at the end.
      if (auto* sl = dynamic_cast<const engine::Slider*>(sel)) {
        float cy = (y0 + y1) * 0.5f, th = std::max(4.0f, h * 0.25f);
        // normalized() places the knob and the end of the filled part: 0.25 on a 200 wide slider
        // puts both 50 from the left.
        float fx = x0 + w * sl->normalized();
        dl->AddRectFilled({x0, cy - th * 0.5f}, {x1, cy + th * 0.5f}, col({0.2f, 0.22f, 0.25f, 1}, a), th * 0.5f);
        dl->AddRectFilled({x0, cy - th * 0.5f}, {fx, cy + th * 0.5f}, col(mul({0.75f, 0.2f, 0.2f, 1}, dim), a),
                          th * 0.5f);
        dl->AddCircleFilled({fx, cy}, std::max(6.0f, h * 0.45f), col(hot ? engine::Color{1, 1, 1, 1}
                                                                        : engine::Color{0.85f, 0.85f, 0.85f, 1}, a));
      } else if (auto* tg = dynamic_cast<const engine::Toggle*>(sel)) {
        // The box is the largest square that fits, at the left edge and centred in height, which
        // leaves the rest of a wide toggle for its label.
        float b = std::min(w, h);
        ImVec2 p0{x0, y0 + (h - b) * 0.5f}, p1{x0 + b, y0 + (h + b) * 0.5f};
        dl->AddRectFilled(p0, p1, col(hot ? engine::Color{0.3f, 0.32f, 0.36f, 1} : engine::Color{0.18f, 0.2f, 0.22f, 1}, a),
                          b * 0.12f);
        dl->AddRect(p0, p1, col({0.8f, 0.8f, 0.8f, dim}, a), b * 0.12f, 0, std::max(1.5f, b * 0.05f));
        if (tg->is_on()) {
          float k = b;
          dl->AddPolyline(std::array<ImVec2, 3>{ImVec2{p0.x + k * 0.22f, p0.y + k * 0.52f},
                                                ImVec2{p0.x + k * 0.42f, p0.y + k * 0.72f},
                                                ImVec2{p0.x + k * 0.78f, p0.y + k * 0.28f}}
                              .data(),
                          3, col({0.95f, 0.95f, 0.95f, dim}, a), 0, std::max(2.0f, k * 0.1f));
        }
      } else if (auto* dd = dynamic_cast<const engine::Dropdown*>(sel)) {
        // With an image on the object, that image drawn above is the background and a face here
        // would hide it.
        if (!img) dl->AddRectFilled({x0, y0}, {x1, y1}, col({0.16f, 0.18f, 0.2f, 1}, a), 4);
        if (hot) dl->AddRectFilled({x0, y0}, {x1, y1}, col({1, 1, 1, 0.08f}, a), 4);
        dl->AddRect({x0, y0}, {x1, y1}, col({0.6f, 0.6f, 0.6f, dim}, a), 4);
        float fs = std::min(h * 0.6f, 28.0f * s);
        const std::string& cap = dd->caption();
        // Leaves 0.3 h on the left and a square of side h on the right for the arrow: a 200 by 40
        // control has its caption from 12 to 160.
        text_in_rect(dl, cap.data(), cap.data() + cap.size(), fs, {0.92f, 0.92f, 0.92f, a * dim}, x0 + h * 0.3f, y0,
                     w - h * 1.3f, h, "left");
        float ax = x1 - h * 0.5f, ay = (y0 + y1) * 0.5f, r = h * 0.15f;
        dl->AddTriangleFilled({ax - r, ay - r * 0.5f}, {ax + r, ay - r * 0.5f}, {ax, ay + r * 0.7f},
                              col({0.9f, 0.9f, 0.9f, dim}, a));
        // Only noted here. Painting the list now would let objects later in the tree cover it.
        if (dd->expanded()) open_dropdowns_.push_back(dd);
      } else if (auto* js = dynamic_cast<const engine::Joystick*>(sel)) {
        // A set radius is in canvas units and needs the scale; without one, half of the on-screen
        // width serves.
        float r = js->radius > 0 ? js->radius * s : w * 0.5f;
        ImVec2 c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        dl->AddCircle(c, r, col({1, 1, 1, 0.5f}, a), 48, 2.5f);
        // Held, the knob follows the press; otherwise it shows what drives
        // its axes now (the keys or a game controller's left stick).
        engine::Vec2 v = js->held() ? js->value()
                                    : engine::Vec2{e.input().axis(js->horizontal_axis), e.input().axis(js->vertical_axis)};
        // Two full axes give (1, 1), of length 1.41; shortening it to about (0.71, 0.71) keeps the
        // knob's centre on the ring.
        if (float len = v.length(); len > 1) v = v * (1.f / len);
        // Up is positive on the axis but negative on the screen, hence the minus.
        dl->AddCircleFilled({c.x + v.x * r, c.y - v.y * r}, r * 0.35f,
                            col({1, 1, 1, js->held() ? 0.7f : 0.4f}, a), 32);
        // Only a stick on the two movement axes gets this caption; for other axes the letters
        // would be wrong.
        if (show_keys_ && js->horizontal_axis == "Horizontal" && js->vertical_axis == "Vertical")
          key_cap(dl, "W A S D", c.x, c.y + r, s);
      } else if (auto* sb = dynamic_cast<const engine::ScreenButton*>(sel)) {
        // A button the scene dressed with its own image and label keeps its
        // looks, lit while held; a bare one is a round pad with its key name.
        bool labelled = txt != nullptr;
        // The label may be on the button itself or on an active direct child; deeper texts are not
        // looked at.
        for (auto* ch : o.children())
          if (ch->active_in_hierarchy() && ch->get<engine::Text>()) labelled = true;
        ImVec2 c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        float r = std::min(w, h) * 0.5f;
        if (img) {
          const ImU32 lit = col({1, 1, 1, sb->held() ? 0.3f : 0.12f}, a);
          if (sb->held() || hot) {
            // The light follows the sprite's outline, so a round button does not show lit corners.
            if (GreyboxImages::round(img->sprite)) dl->AddCircleFilled(c, r, lit, 40);
            else dl->AddRectFilled({x0, y0}, {x1, y1}, lit);
          }
        } else {
          dl->AddCircleFilled(c, r, col({1, 1, 1, sb->held() ? 0.45f : hot ? 0.25f : 0.15f}, a), 40);
          dl->AddCircle(c, r, col({1, 1, 1, 0.6f}, a), 40, 2);
        }
        if (!labelled) {
          // An unlabelled button shows its key's name, even when key caps are turned off.
          std::string_view name = engine::key_name(sb->key);
          text_in_rect(dl, name.data(), name.data() + name.size(), std::max(12.0f, r * 0.4f), {1, 1, 1, 0.85f * a},
                       x0, y0, w, h, "center");
        }
        if (show_keys_) key_cap(dl, InputMapper::key_cap(sb->key), c.x, y1, s);
      } else {
        // Buttons and any other control: a plain face when it has no image,
        // brighter under the pointer, darker while pressed.
        if (!img) dl->AddRectFilled({x0, y0}, {x1, y1}, col(mul({0.23f, 0.25f, 0.29f, 1}, dim), a), 6);
        if (hot) {
          // Pressed means hovered while the pointer is held; the control's own state is not asked.
          bool down = pointer_held_;
          dl->AddRectFilled({x0, y0}, {x1, y1}, col(down ? engine::Color{0, 0, 0, 0.25f} : engine::Color{1, 1, 1, 0.12f}, a));
          dl->AddRect({x0, y0}, {x1, y1}, col({1, 1, 1, 0.35f}, a), 0, 0, 2);
        }
      }
    }
    if (txt && txt->active_and_enabled() && !txt->text.empty()) {
      engine::Color c = txt->color;
      c.a *= a;
      // A label straight on the world (a hint, a counter) is outlined so that
      // it reads on whatever lies behind it; one on a panel has its backing.
      text_in_rect(dl, txt->text.data(), txt->text.data() + txt->text.size(), float(txt->size) * s, c, x0, y0, x1 - x0,
                   y1 - y0, txt->align.c_str(), !on_backing(o, txt->screen_rect()));
    }
  }
  // Outside the test above, so plain grouping objects without any UI element still pass the walk
  // on to their children.
  for (const engine::SceneObject* ch : o.children()) draw_object(e, dl, *ch);
}

// Zero without a font, in which case text_in_rect draws nothing either.
float UiPainter::text_width(const char* begin, const char* end, float size) const {
  return font_.font ? font_.font->CalcTextSizeA(size, FLT_MAX, 0, begin, end).x : 0;
}

// x and y are the centre of the cap, which grows with its text. The size has a floor of 14 pixels,
// so it stays readable on a small canvas scale.
void UiPainter::key_cap(ImDrawList* dl, std::string_view key, float x, float y, float scale) const {
  if (!font_.font || key.empty()) return;
  const float size = std::max(14.0f, 30.0f * scale);
  const ImVec2 t = font_.font->CalcTextSizeA(size, FLT_MAX, 0, key.data(), key.data() + key.size());
  const float pad = size * 0.35f, w = t.x + 2 * pad, h = size * 1.35f;
  const ImVec2 p0{x - w * 0.5f, y - h * 0.5f}, p1{x + w * 0.5f, y + h * 0.5f};
  dl->AddRectFilled(p0, p1, IM_COL32(20, 20, 24, 220), h * 0.2f);
  dl->AddRect(p0, p1, IM_COL32(235, 235, 235, 230), h * 0.2f, 0, std::max(1.5f, size * 0.06f));
  dl->AddText(font_.font, size, {x - t.x * 0.5f, y - size * 0.5f}, IM_COL32(255, 255, 255, 255), key.data(),
              key.data() + key.size());
}

namespace {

// The half extents of a shape in its object's axes.
engine::Vec3 half_extents(const engine::Renderer& r, engine::Vec3 scale) {
  // Boxes give full sizes and are halved. For spheres and capsules size.x is already the radius,
  // while a capsule's size.y is its full height. A plane gets a sliver of thickness instead of
  // none.
  engine::Vec3 h{0, 0, 0};
  switch (r.kind) {
    case engine::ShapeKind::Box: h = r.size * 0.5f; break;
    case engine::ShapeKind::Sphere: h = {r.size.x, r.size.x, r.size.x}; break;
    case engine::ShapeKind::Capsule: h = {r.size.x, r.size.y * 0.5f, r.size.x}; break;
    case engine::ShapeKind::Plane: h = {r.size.x * 0.5f, 0.001f, r.size.z * 0.5f}; break;
    case engine::ShapeKind::None: break;
  }
  // A mirrored object has a negative scale; half extents must stay positive.
  return {h.x * std::abs(scale.x), h.y * std::abs(scale.y), h.z * std::abs(scale.z)};
}

}  // namespace

// Projects each label's position by hand and draws it as flat text facing the viewer, sized by
// distance.
void UiPainter::draw_texts_3d(engine::Engine& e, ImDrawList* dl, const WorldView& world) {
  auto* rs = e.system<engine::RenderSystem>();
  if (!rs) return;
  const Mat4& vp = world.view_proj;
  // One row of the matrix times the point with w = 1. Row 3 gives the divisor for perspective,
  // which grows with distance from the eye.
  auto clip = [&vp](engine::Vec3 p, int row) {
    return vp.at(row, 0) * p.x + vp.at(row, 1) * p.y + vp.at(row, 2) * p.z + vp.at(row, 3);
  };
  const ImVec2 picture = ImGui::GetIO().DisplaySize;
  // begin, an add ahead of each label's text, and end form one bracket around the loop, so no
  // return may slip in between.
  text_depth_.begin(vp, world.eye, ox_, oy_, float(width_), float(height_), picture.x, picture.y,
                    rs->texts.items().size());
  for (engine::TextMesh* t : rs->texts.items()) {
    if (!t || !t->active_and_enabled() || t->text.empty()) continue;
    engine::Vec3 p = t->object().position();
    float cx = clip(p, 0), cy = clip(p, 1), cw = clip(p, 3);
    if (cw < 0.05f) continue;  // behind the eye
    // After the division x runs from -1 to 1 across the area: cx / cw = 0.5 in a width of 1280
    // lands at 960. The line for y also turns it round, since the screen counts downwards.
    float sx = ox_ + (cx / cw * 0.5f + 0.5f) * float(width_);
    float sy = oy_ + (1 - (cy / cw * 0.5f + 0.5f)) * float(height_);
    // Letter height in pixels, halved when cw doubles. Size 1 at scale 1 with a matrix entry of
    // 1.73, cw = 10 and a height of 720 gives about 62.
    float px = t->size * vp.at(1, 1) / cw * 0.5f * float(height_) * t->object().lossy_scale().y;
    // Leaves out letters too small to read and those taller than the whole area.
    if (px < 4 || px > float(height_)) continue;
    // The shape it is written on, if its object has one: its own sign or door.
    engine::Vec3 half{0, 0, 0};
    const engine::Renderer* carrier = t->object().get<engine::Renderer>();
    if (carrier && carrier->enabled() && carrier->kind != engine::ShapeKind::None)
      half = half_extents(*carrier, t->object().lossy_scale());
    text_depth_.add(dl, p, t->object().rotation(), half);
    // Dimmed with distance like the fog of the world.
    engine::Color c = t->color;
    // At cw = 10 about 0.67 of the alpha is left; from about 47 on the floor of 0.15 holds, so far
    // labels stay faintly visible.
    float fade = std::exp(-cw * 0.04f);
    c.a *= fade < 0.15f ? 0.15f : fade;
    // The box is centred on the projected point and twice the area's width, so a label wraps only
    // when it is longer than that.
    text_in_rect(dl, t->text.data(), t->text.data() + t->text.size(), px, c, sx - float(width_), sy - px,
                 float(width_) * 2, px * 2, "center");
  }
  text_depth_.end(dl);
}

void UiPainter::draw(engine::Engine& e, ImDrawList* dl, ScreenArea area, const WorldView* world) {
  // Set before anything is drawn, because to_screen and the world labels measure from these four
  // values.
  width_ = int(area.w);
  height_ = int(area.h);
  ox_ = area.x;
  oy_ = area.y;
  // The list holds bare pointers gathered during one draw; emptying it keeps a dropdown from an
  // earlier frame from being used.
  open_dropdowns_.clear();
  dl->PushClipRect({area.x, area.y}, {area.x + area.w, area.y + area.h}, true);
  if (world) draw_texts_3d(e, dl, *world);
  auto* ui = e.system<engine::UISystem>();
  if (ui) {
    hovered_ = ui->hovered();
    pointer_held_ = e.input().pointer_held();
    canvases_.clear();
    // Canvases are found through their elements, so one that holds none is not visited. A nested
    // canvas is skipped because the walk of the outer one reaches it, and drawing it here too
    // would paint it twice.
    for (engine::UIElement* el : ui->elements().items()) {
      if (!el || !el->canvas()) continue;
      engine::Canvas* c = el->canvas();
      if (!c->active_and_enabled() || has_canvas_above(c->object())) continue;
      if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    }
    // Stable, so canvases of equal sort_order keep the order in which they were found and do not
    // swap from frame to frame.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) { return a->sort_order < b->sort_order; });
    for (engine::Canvas* c : canvases_) draw_object(e, dl, c->object());
    // Open dropdown lists go over everything else.
    for (const engine::Dropdown* dd : open_dropdowns_) {
      float s = dd->canvas() ? dd->canvas()->scale() : 1;
      for (int i = 0; i < int(dd->options().size()); ++i) {
        float x0, y0, x1, y1;
        // option_rect is in the same upward UI coordinates as the elements' rectangles and needs
        // the same flip.
        to_screen(dd->option_rect(i), x0, y0, x1, y1);
        bool chosen = i == dd->value();
        dl->AddRectFilled({x0, y0}, {x1, y1}, col(chosen ? engine::Color{0.35f, 0.12f, 0.12f, 1}
                                                         : engine::Color{0.14f, 0.15f, 0.17f, 1}));
        dl->AddRect({x0, y0}, {x1, y1}, col({0.5f, 0.5f, 0.5f, 1}));
        const std::string& o = dd->options()[std::size_t(i)];
        // The letters take at most 60% of the row, and no more than 28 canvas units when rows are
        // tall.
        text_in_rect(dl, o.data(), o.data() + o.size(), std::min((y1 - y0) * 0.6f, 28.0f * s), {0.92f, 0.92f, 0.92f, 1},
                     x0 + 10, y0, x1 - x0 - 20, y1 - y0, "left");
      }
    }
  }
  // Stands outside the UI test, so overlay labels show without a UI system too. Their y counts
  // down from the top of the area and is not flipped; a width or height of zero or less falls back
  // to the area's width or room for one line.
  if (auto* ov = engine::Overlay::of(e))
    for (const engine::OverlayLabel& l : ov->labels())
      text_in_rect(dl, l.text.data(), l.text.data() + l.text.size(), float(l.size), l.color, ox_ + l.x, oy_ + l.y,
                   l.w > 0 ? l.w : float(width_), l.h > 0 ? l.h : float(l.size) * 1.3f, "left", true);
  dl->PopClipRect();
}

}  // namespace app::desktop
