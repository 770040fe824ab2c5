/*
 * Turns a sprite name into ImGui draw commands. draw() tries the names in order: plain discs,
 * badge cards, portraits, then the icons, and falls back to a panel for the rest. Icons are
 * written in unit-square coordinates and reach pixels through a Pen; portraits come from a cache
 * that is filled on first use. The name lists used by has() and by the drawing code are separate,
 * so a new picture has to be entered in both.
 */
#include "app/desktop/GreyboxImages.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/desktop/FigurePortrait.h"

namespace app::desktop {

namespace {

// Clamping comes first because the bytes are packed by shifting, and a value over 255 would spill
// into its neighbour. The 0.5 rounds to nearest: 0.5 becomes 128.
ImU32 col(engine::Color c) {
  auto b = [](float v) { return int(engine::clamp01(v) * 255.0f + 0.5f); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

// A drawing in the unit square, mapped into the square of side `s` at `o`.
struct Pen {
  ImDrawList* dl;
  ImVec2 o;
  float s;
  ImU32 main, detail;

  // Maps the unit square to pixels, v pointing down. With o = (50, 0) and s = 100, the point (0.5,
  // 0.2) lands on (100, 20).
  ImVec2 p(float u, float v) const { return {o.x + u * s, o.y + v * s}; }
  void disc(float u, float v, float r, ImU32 c) const { dl->AddCircleFilled(p(u, v), r * s, c, 32); }
  void ring(float u, float v, float r, float t, ImU32 c) const { dl->AddCircle(p(u, v), r * s, c, 32, t * s); }
  void box(float u0, float v0, float u1, float v1, ImU32 c, float round = 0) const {
    dl->AddRectFilled(p(u0, v0), p(u1, v1), c, round * s);
  }
  void tri(ImVec2 a, ImVec2 b, ImVec2 c, ImU32 colour) const {
    dl->AddTriangleFilled(p(a.x, a.y), p(b.x, b.y), p(c.x, c.y), colour);
  }
  // Takes at most 8 points, the size of the buffer; further ones are dropped. The thickness `t` is
  // a share of the side, as the radii are.
  void line(std::initializer_list<ImVec2> pts, float t, ImU32 c) const {
    std::array<ImVec2, 8> q{};
    int n = 0;
    for (ImVec2 v : pts)
      if (n < int(q.size())) q[std::size_t(n++)] = p(v.x, v.y);
    dl->AddPolyline(q.data(), n, c, 0, t * s);
  }
};

// The details of an icon stand out from its body: darker on a light body,
// lighter on a dark one.
engine::Color detail_of(engine::Color c) {
  // Weighted brightness, green counting most. A grey of 0.8 is light and gets details of 0.24; a
  // grey of 0.2 is dark and gets 0.6. Alpha is raised to at least 0.8, so details stay readable on
  // a faint tint.
  const float lum = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  if (lum > 0.4f) return {c.r * 0.3f, c.g * 0.3f, c.b * 0.3f, std::max(c.a, 0.8f)};
  return {0.5f + c.r * 0.5f, 0.5f + c.g * 0.5f, 0.5f + c.b * 0.5f, std::max(c.a, 0.8f)};
}

// Approximates the ellipse by 40 points, 9 degrees apart. The last point does not repeat the
// first, since the filled polygon closes itself.
void ellipse(ImDrawList* dl, float x0, float y0, float x1, float y1, ImU32 c) {
  std::array<ImVec2, 40> pts{};
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, rx = (x1 - x0) * 0.5f, ry = (y1 - y0) * 0.5f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const float t = float(i) * 2.0f * engine::k_pi / float(pts.size());
    pts[i] = {cx + std::cos(t) * rx, cy + std::sin(t) * ry};
  }
  dl->AddConvexPolyFilled(pts.data(), int(pts.size()), c);
}

// A card of the tint with a badge in its top-right corner: a tick (chosen),
// empty (not chosen) or a cross.
void card(ImDrawList* dl, float x0, float y0, float x1, float y1, engine::Color tint, char badge) {
  const float m = std::min(x1 - x0, y1 - y0);
  dl->AddRectFilled({x0, y0}, {x1, y1}, col(tint));
  // The badge grows with the card's shorter side but keeps a radius of at least 6 pixels. A side
  // of 200 gives r = 18 and a centre 27 pixels in from the top and right edges, leaving a gap of
  // 9.
  const float r = std::max(6.0f, m * 0.09f);
  const ImVec2 c{x1 - r * 1.5f, y0 + r * 1.5f};
  if (badge == 't') {
    dl->AddRect({x0, y0}, {x1, y1}, IM_COL32(235, 235, 225, 230), 0, 0, std::max(2.0f, m * 0.025f));
    dl->AddCircleFilled(c, r, IM_COL32(60, 170, 80, 255), 32);
    const ImVec2 tick[3] = {{c.x - r * 0.5f, c.y + r * 0.02f}, {c.x - r * 0.12f, c.y + r * 0.42f}, {c.x + r * 0.55f, c.y - r * 0.4f}};
    dl->AddPolyline(tick, 3, IM_COL32(255, 255, 255, 255), 0, r * 0.28f);
  } else if (badge == 'x') {
    dl->AddCircleFilled(c, r, IM_COL32(190, 50, 40, 255), 32);
    const float k = r * 0.45f;
    dl->AddLine({c.x - k, c.y - k}, {c.x + k, c.y + k}, IM_COL32(255, 255, 255, 255), r * 0.26f);
    dl->AddLine({c.x - k, c.y + k}, {c.x + k, c.y - k}, IM_COL32(255, 255, 255, 255), r * 0.26f);
  } else {
    dl->AddCircle(c, r, IM_COL32(255, 255, 255, 110), 32, std::max(1.5f, r * 0.14f));
  }
}

// Eight teeth, 45 degrees apart, are laid under a body disc. The teeth begin at radius 0.25,
// inside the body's 0.32, so no gap shows between them; the hub is painted last in the detail
// colour.
void gear(const Pen& g) {
  for (int i = 0; i < 8; ++i) {
    const float a = float(i) * engine::k_pi / 4.0f, ca = std::cos(a), sa = std::sin(a);
    // Turns a tooth's own coordinates, outward and sideways, into the unit square. For i = 0,
    // at(0.44, 0.06) is (0.94, 0.56), on the right-hand side.
    auto at = [&](float along, float across) {
      return ImVec2{0.5f + ca * along - sa * across, 0.5f + sa * along + ca * across};
    };
    const ImVec2 q[4] = {g.p(at(0.25f, -0.07f).x, at(0.25f, -0.07f).y), g.p(at(0.44f, -0.06f).x, at(0.44f, -0.06f).y),
                         g.p(at(0.44f, 0.06f).x, at(0.44f, 0.06f).y), g.p(at(0.25f, 0.07f).x, at(0.25f, 0.07f).y)};
    g.dl->AddConvexPolyFilled(q, 4, g.main);
  }
  g.disc(0.5f, 0.5f, 0.32f, g.main);
  g.disc(0.5f, 0.5f, 0.12f, g.detail);
}

// The chapter game's icons, in the unit square.
bool icon(const Pen& g, std::string_view s) {
  // Shapes are painted in call order, so details have to follow the body they sit on. The
  // comparison is case-sensitive, and one name below starts with a capital.
  if (s == "icoDrop") {  // put the held thing down
    g.box(0.42f, 0.12f, 0.58f, 0.52f, g.main);
    g.tri({0.24f, 0.48f}, {0.76f, 0.48f}, {0.5f, 0.74f}, g.main);
    g.box(0.18f, 0.82f, 0.82f, 0.9f, g.main, 0.03f);
  } else if (s == "icoShoot") {  // fire: a sight
    g.ring(0.5f, 0.5f, 0.3f, 0.07f, g.main);
    g.box(0.47f, 0.08f, 0.53f, 0.3f, g.main);
    g.box(0.47f, 0.7f, 0.53f, 0.92f, g.main);
    g.box(0.08f, 0.47f, 0.3f, 0.53f, g.main);
    g.box(0.7f, 0.47f, 0.92f, 0.53f, g.main);
    g.disc(0.5f, 0.5f, 0.06f, g.main);
  } else if (s == "icoBullet") {  // ammunition
    g.disc(0.5f, 0.36f, 0.13f, g.main);
    g.box(0.37f, 0.36f, 0.63f, 0.86f, g.main);
    g.box(0.37f, 0.72f, 0.63f, 0.77f, g.detail);
  } else if (s == "icoUp" || s == "icoDown") {  // stand up, crouch
    const bool up = s == "icoUp";
    // v points down, so the chevron points up when its middle is the smaller value: 0.34 between
    // ends at 0.62. For icoDown it is mirrored, and the bar moves from below the chevron to above
    // it.
    const float a = up ? 0.62f : 0.38f, b = up ? 0.34f : 0.66f;
    g.line({{0.24f, a}, {0.5f, b}, {0.76f, a}}, 0.13f, g.main);
    g.box(0.22f, up ? 0.8f : 0.12f, 0.78f, up ? 0.88f : 0.2f, g.main, 0.03f);
  } else if (s == "icoSetup") {
    gear(g);
  } else if (s == "icoPresent") {
    g.box(0.2f, 0.42f, 0.8f, 0.86f, g.main, 0.02f);
    g.box(0.14f, 0.3f, 0.86f, 0.43f, g.main, 0.02f);
    g.box(0.45f, 0.3f, 0.55f, 0.86f, g.detail);
    g.disc(0.4f, 0.23f, 0.08f, g.detail);
    g.disc(0.6f, 0.23f, 0.08f, g.detail);
  } else if (s == "icoSkull") {
    g.disc(0.5f, 0.42f, 0.3f, g.main);
    g.box(0.33f, 0.55f, 0.67f, 0.82f, g.main, 0.06f);
    g.disc(0.38f, 0.44f, 0.085f, g.detail);
    g.disc(0.62f, 0.44f, 0.085f, g.detail);
    g.tri({0.5f, 0.53f}, {0.45f, 0.62f}, {0.55f, 0.62f}, g.detail);
    for (float u : {0.41f, 0.5f, 0.59f}) g.box(u - 0.015f, 0.7f, u + 0.015f, 0.8f, g.detail);
  } else if (s == "icoDevil") {
    g.tri({0.24f, 0.4f}, {0.38f, 0.3f}, {0.18f, 0.1f}, g.main);
    g.tri({0.76f, 0.4f}, {0.62f, 0.3f}, {0.82f, 0.1f}, g.main);
    g.disc(0.5f, 0.56f, 0.3f, g.main);
    g.tri({0.33f, 0.46f}, {0.46f, 0.52f}, {0.36f, 0.56f}, g.detail);
    g.tri({0.67f, 0.46f}, {0.54f, 0.52f}, {0.64f, 0.56f}, g.detail);
    g.line({{0.36f, 0.68f}, {0.5f, 0.74f}, {0.64f, 0.68f}}, 0.05f, g.detail);
  } else if (s == "IcoChick") {
    g.disc(0.5f, 0.62f, 0.27f, g.main);
    g.disc(0.5f, 0.32f, 0.17f, g.main);
    g.tri({0.6f, 0.3f}, {0.76f, 0.35f}, {0.6f, 0.4f}, IM_COL32(240, 140, 30, 255));
    g.disc(0.54f, 0.28f, 0.035f, g.detail);
    g.line({{0.34f, 0.6f}, {0.45f, 0.7f}, {0.58f, 0.66f}}, 0.04f, g.detail);
  } else if (s == "icoGhost") {
    g.disc(0.5f, 0.4f, 0.27f, g.main);
    g.box(0.23f, 0.4f, 0.77f, 0.76f, g.main);
    // Three points 0.18 wide make the hem, from 0.23 to 0.77, exactly the body's width. They start
    // at 0.75, a little above the body's lower edge at 0.76, so no seam shows.
    for (int i = 0; i < 3; ++i) {
      const float u = 0.23f + 0.18f * float(i);
      g.tri({u, 0.75f}, {u + 0.18f, 0.75f}, {u + 0.09f, 0.88f}, g.main);
    }
    g.disc(0.41f, 0.42f, 0.05f, g.detail);
    g.disc(0.59f, 0.42f, 0.05f, g.detail);
  } else if (s == "icoBankaEnergy") {  // the energy drink's can
    g.box(0.32f, 0.16f, 0.68f, 0.86f, g.main, 0.06f);
    g.box(0.34f, 0.16f, 0.66f, 0.22f, g.detail, 0.02f);
    g.tri({0.55f, 0.3f}, {0.4f, 0.54f}, {0.52f, 0.54f}, g.detail);
    g.tri({0.48f, 0.5f}, {0.6f, 0.5f}, {0.45f, 0.76f}, g.detail);
  } else {
    // Nothing has been drawn at this point, so the caller is free to paint its fallback.
    return false;
  }
  return true;
}

// Ties a sprite name to the figure template that stands for it and the angle, in degrees, it is
// seen from.
struct PortraitOf {
  const char* sprite;
  const char* figure;  // the resource template of the character's figure
  float yaw;           // how far round from the front the figure is seen
};
constexpr PortraitOf k_portraits[] = {
    {"grandpa", "Chapter/Characters/Grandpa", 18},
    {"granny", "Chapter/Characters/Granny", -18},
    {"dog", "Chapter/Characters/Dog", 62},
    {"fizzwick", "Story/Characters/Cook", 15},
    {"clawdor", "Story/Characters/Owner", 0},
};

// Compares by content, and the result points into the static table, so it stays valid. Null means
// the sprite is not a portrait.
const PortraitOf* portrait_of(std::string_view sprite) {
  for (const PortraitOf& p : k_portraits)
    if (sprite == p.sprite) return &p;
  return nullptr;
}

// The names icon() knows, repeated so that has() can answer without drawing. A name missing here
// would still be drawn, yet reported as having no picture.
constexpr std::string_view k_icons[] = {"icoDrop",  "icoShoot",  "icoBullet", "icoUp",    "icoDown",
                                        "icoSetup", "icoPresent", "icoSkull", "icoDevil", "IcoChick",
                                        "icoGhost", "icoBankaEnergy"};

}  // namespace

// Defined here, where FigurePortrait is complete: the map's unique_ptr needs the full type to
// delete it, and the header only declares it.
GreyboxImages::GreyboxImages() = default;
GreyboxImages::~GreyboxImages() = default;

bool GreyboxImages::has(std::string_view s) {
  if (s == "circle" || s == "pause" || s == "joystick" || s == "tick" || s == "untick" || s == "cross") return true;
  if (portrait_of(s)) return true;
  return std::find(std::begin(k_icons), std::end(k_icons), s) != std::end(k_icons);
}

// Returns null for a sprite that is not a portrait, for null content, or for a figure that came
// out empty. The returned pointer is owned by the cache.
const FigurePortrait* GreyboxImages::portrait(std::string_view sprite, const engine::Content* content) {
  const PortraitOf* of = portrait_of(sprite);
  if (!of || !content) return nullptr;
  // The key is the sprite alone, so the content of the first call decides the picture. Empty
  // portraits are stored too, which keeps a missing template from being loaded again at each draw.
  auto it = portraits_.find(sprite);
  if (it == portraits_.end())
    it = portraits_.emplace(std::string(sprite), std::make_unique<FigurePortrait>(*content, of->figure, of->yaw)).first;
  return it->second->empty() ? nullptr : it->second.get();
}

void GreyboxImages::draw(ImDrawList* dl, std::string_view s, float x0, float y0, float x1, float y1, engine::Color tint,
                         const engine::Content* content) {
  const float w = x1 - x0, h = y1 - y0;
  // An empty or inverted rectangle or a fully transparent tint draws nothing, and an unknown
  // sprite is then not reported either.
  if (w <= 0 || h <= 0 || tint.a <= 0) return;
  if (s == "circle") return ellipse(dl, x0, y0, x1, y1, col(tint));
  if (s == "pause" || s == "joystick") {
    // Unlike "circle", which stretches to an ellipse, these stay round: the diameter is the
    // shorter side, centred.
    dl->AddCircleFilled({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, std::min(w, h) * 0.5f, col(tint), 48);
    return;
  }
  if (s == "tick" || s == "untick" || s == "cross")
    return card(dl, x0, y0, x1, y1, tint, s == "tick" ? 't' : s == "cross" ? 'x' : ' ');
  if (portrait_of(s)) {
    // The card, lighter behind the figure so that a dark one stands out.
    dl->AddRectFilled({x0, y0}, {x1, y1}, col(tint));
    // Pulls each channel towards 0.4: 0.1 rises to 0.22, while 0.9 falls to 0.7. At half the
    // tint's alpha the card still shows through.
    const engine::Color glow{tint.r * 0.6f + 0.16f, tint.g * 0.6f + 0.16f, tint.b * 0.6f + 0.16f, tint.a * 0.5f};
    ellipse(dl, x0 + w * 0.08f, y0 + h * 0.06f, x1 - w * 0.08f, y1 - h * 0.02f, col(glow));
    // Without a portrait the card and its glow remain as the picture.
    if (const FigurePortrait* p = portrait(s, content)) p->draw(dl, x0, y0, x1, y1, tint.a);
    return;
  }
  // Icons keep their proportions: in a 200 by 100 rectangle the square has side 100 and starts 50
  // pixels in from the left.
  const float side = std::min(w, h);
  const Pen pen{dl, {x0 + (w - side) * 0.5f, y0 + (h - side) * 0.5f}, side, col(tint), col(detail_of(tint))};
  if (icon(pen, s)) return;
  // No picture: the panel alone, and a word for whoever wrote the scene.
  dl->AddRectFilled({x0, y0}, {x1, y1}, col(tint));
  // emplace() reports true only for a newly added name, so the message appears once per sprite and
  // object, not once per frame.
  if (unknown_said_.emplace(std::string(s), true).second)
    std::fprintf(stderr, "nightshift: no picture for the sprite \"%.*s\"; it is drawn as a plain panel\n", int(s.size()),
                 s.data());
}

}  // namespace app::desktop
