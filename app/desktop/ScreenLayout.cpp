#include "app/desktop/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ads_sdk/AdSimulator.h"

namespace app::desktop {

namespace {

using platform::AdViewPosition;

// Which edges a shown banner takes.
void banner_edges(const platform::AdSimulator* ads, bool& top, bool& bottom) {
  top = bottom = false;
  if (!ads) return;
  for (const platform::AdViewOnScreen& v : ads->views_on_screen()) {
    if (v.format != platform::AdFormat::Banner) continue;
    switch (v.position) {
      case AdViewPosition::TopLeft: case AdViewPosition::TopCenter: case AdViewPosition::TopRight: top = true; break;
      case AdViewPosition::BottomLeft: case AdViewPosition::BottomCenter: case AdViewPosition::BottomRight:
        bottom = true;
        break;
      default: break;  // a banner in the middle covers the game as a medium rectangle does
    }
  }
}

}  // namespace

ScreenLayout ScreenLayout::around(const platform::AdSimulator* ads, int w, int h) {
  ScreenLayout l;
  l.width = std::max(1, w);
  l.height = std::max(1, h);
  bool top = false, bottom = false;
  banner_edges(ads, top, bottom);
  const int strip = int(std::lround(banner_height(l.height)));
  // A picture too low for the strips keeps a game screen of one row.
  if (top) l.top = std::min(strip, l.height - 1);
  if (bottom) l.bottom = std::min(strip, l.height - 1 - l.top);
  return l;
}

ScreenLayout ScreenLayout::holding(const platform::AdSimulator* ads, int gw, int gh) {
  bool top = false, bottom = false;
  banner_edges(ads, top, bottom);
  ScreenLayout l;
  l.width = std::max(1, gw);
  gh = std::max(1, gh);
  // The strips are a share of the whole picture's height: a few rounds
  // settle the picture's height and the strips' whole pixels together.
  const int strips = int(top) + int(bottom);
  int strip = 0;
  for (int i = 0; i < 4 && strips; ++i) strip = int(std::lround(banner_height(gh + strips * strip)));
  l.height = gh + strips * strip;
  l.top = top ? strip : 0;
  l.bottom = bottom ? strip : 0;
  return l;
}

}  // namespace app::desktop
