/*
 * Paints the simulator's ads over the window with ImGui and passes presses back to it. Drawing and
 * hit testing take their rectangles from the same two box functions, so a press lands on what is
 * seen as long as both get the same width and height. A full-screen ad comes before the banner
 * views in both: it is painted over them and takes the press first.
 */
#include "app/desktop/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/desktop/ScreenLayout.h"
#include "app/desktop/UiPainter.h"

namespace app::desktop {

using platform::AdFormat;
using platform::AdViewPosition;

// The side is 9% of the shorter window side, set in from the top right corner by 0.3 of itself. At
// 1280 by 720 the side is 64.8, and the box runs from x 1195.76 to 1260.56 and from y 19.44 to
// 84.24.
AdOverlay::Box AdOverlay::close_box(int width, int height) {
  float s = float(std::min(width, height)) * 0.09f;
  return {float(width) - s * 1.3f, s * 0.3f, float(width) - s * 0.3f, s * 1.3f};
}

AdOverlay::Box AdOverlay::view_box(const platform::AdViewOnScreen& v, int width, int height) {
  // Sizes scale with the window height alone: at 1080 the unit is 1.5, so a medium rectangle takes
  // 450 by 375 pixels.
  float unit = float(height) / 720.0f;  // density-independent pixels of a phone in landscape
  float w, h;
  if (v.format == AdFormat::MRec) {
    w = 300 * unit;
    h = 250 * unit;
  } else {
    w = float(width);
    h = std::round(ScreenLayout::banner_height(height));  // the strip the game's screen leaves free
  }
  float x, y;
  switch (v.position) {
    case AdViewPosition::TopLeft: case AdViewPosition::CenterLeft: case AdViewPosition::BottomLeft: x = 0; break;
    case AdViewPosition::TopRight: case AdViewPosition::CenterRight: case AdViewPosition::BottomRight:
      x = float(width) - w;
      break;
    // Positions named in neither side group are centred across the width.
    default: x = (float(width) - w) * 0.5f;
  }
  switch (v.position) {
    case AdViewPosition::TopLeft: case AdViewPosition::TopCenter: case AdViewPosition::TopRight: y = 0; break;
    case AdViewPosition::CenterLeft: case AdViewPosition::Centered: case AdViewPosition::CenterRight:
      y = (float(height) - h) * 0.5f;
      break;
    // What is neither top nor middle sits on the bottom edge.
    default: y = float(height) - h;
  }
  return {x, y, x + w, y + h};
}

void AdOverlay::draw(const platform::AdSimulator& ads, ImDrawList* dl, int width, int height, const UiPainter& painter) {
  char line[256];
  for (const platform::AdViewOnScreen& v : ads.views_on_screen()) {
    Box b = view_box(v, width, height);
    // Opacity has a floor of 0.6, so a view with a transparent background still shows as a box.
    ImU32 bg = IM_COL32(int(v.background.r * 255), int(v.background.g * 255), int(v.background.b * 255),
                        int(std::max(0.6f, v.background.a) * 255));
    dl->AddRectFilled({b.x0, b.y0}, {b.x1, b.y1}, bg);
    dl->AddRect({b.x0, b.y0}, {b.x1, b.y1}, IM_COL32(240, 200, 60, 255), 0, 0, 2);
    // snprintf cuts a long unit name to fit and still ends the text, so strlen below stays within
    // the buffer.
    std::snprintf(line, sizeof line, "%s  \xC2\xB7  %s", v.format == AdFormat::MRec ? "Ad (medium rectangle)" : "Ad banner",
                  v.unit.c_str());
    // Text takes 40% of the box height, but no more than 26 units of a 720-high screen.
    float fs = std::min((b.y1 - b.y0) * 0.4f, 26.0f * float(height) / 720.0f);
    painter.text_in_rect(dl, line, line + std::strlen(line), fs, {1, 0.9f, 0.5f, 1}, b.x0, b.y0, b.x1 - b.x0,
                         b.y1 - b.y0, "center");
  }
  auto shown = ads.shown_ad();
  if (!shown) return;
  float W = float(width), H = float(height), u = H / 720.0f;
  dl->AddRectFilled({0, 0}, {W, H}, IM_COL32(12, 14, 20, 250));
  dl->AddRectFilled({W * 0.15f, H * 0.2f}, {W * 0.85f, H * 0.8f}, IM_COL32(40, 46, 70, 255), 12 * u);
  bool rewarded = shown->format == AdFormat::Rewarded;
  std::snprintf(line, sizeof line, "%s\n%s", rewarded ? "Rewarded ad" : "Interstitial ad", shown->unit.c_str());
  painter.text_in_rect(dl, line, line + std::strlen(line), 44 * u, {1, 1, 1, 1}, W * 0.15f, H * 0.25f, W * 0.7f,
                       H * 0.25f, "center");
  if (rewarded) {
    // Rounding up keeps the countdown from showing 0 while time remains: 4.2 seconds left reads 5,
    // and 0.3 reads 1.
    if (shown->remaining_seconds > 0)
      std::snprintf(line, sizeof line, "Reward in %d s", int(std::ceil(shown->remaining_seconds)));
    else
      std::snprintf(line, sizeof line, "%s", shown->reward_paid ? "Reward earned. Close the ad to go on."
                                                                  : "Close the ad to go on.");
  } else {
    std::snprintf(line, sizeof line, "Tap the ad to visit the advertiser");
  }
  painter.text_in_rect(dl, line, line + std::strlen(line), 32 * u, {1, 0.85f, 0.4f, 1}, W * 0.15f, H * 0.55f,
                       W * 0.7f, H * 0.15f, "center");
  Box c = close_box(width, height);
  // The circle just fits the close box, while press tests the whole square, so its corners close
  // the ad too.
  dl->AddCircleFilled({(c.x0 + c.x1) * 0.5f, (c.y0 + c.y1) * 0.5f}, (c.x1 - c.x0) * 0.5f, IM_COL32(230, 230, 230, 255));
  float k = (c.x1 - c.x0) * 0.25f;
  ImVec2 m{(c.x0 + c.x1) * 0.5f, (c.y0 + c.y1) * 0.5f};
  dl->AddLine({m.x - k, m.y - k}, {m.x + k, m.y + k}, IM_COL32(20, 20, 20, 255), 3 * u);
  dl->AddLine({m.x - k, m.y + k}, {m.x + k, m.y - k}, IM_COL32(20, 20, 20, 255), 3 * u);
}

// Returns true when an ad took the press, so the caller can keep it from the game. The action may
// be null; otherwise it is written only when an ad was hit.
bool AdOverlay::press(platform::AdSimulator& ads, float x, float y, int width, int height, std::string* action) {
  if (ads.shown_ad()) {
    const bool close = close_box(width, height).contains(x, y);
    if (close) ads.close_shown();
    else ads.click_shown();
    if (action) *action = close ? "close" : "click";
    return true;  // nothing behind a full-screen ad can be reached
  }
  for (const platform::AdViewOnScreen& v : ads.views_on_screen())
    if (view_box(v, width, height).contains(x, y)) {
      // Written in the "view UNIT" form that ad_action_step splits again to find which kind of
      // view was clicked.
      if (action) *action = "view " + v.unit;
      ads.click_view(v.unit);
      return true;
    }
  return false;
}

}  // namespace app::desktop
