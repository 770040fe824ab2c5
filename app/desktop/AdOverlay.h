#pragma once
// The ads of the SDK simulator as the phone would show them: a shown
// interstitial or rewarded ad covers the game until the player closes it
// (a rewarded ad counts down to its reward first; closing it earlier pays
// nothing); banners are strips at their edge of the screen and medium
// rectangles boxes near theirs, while they are shown. Presses on them go to
// the simulator (close, click) instead of the game.
#include <string>
#include <vector>

#include "platform/ads_sdk/AdSimulator.h"

struct ImDrawList;

namespace app::desktop {

class UiPainter;

class AdOverlay {
 public:
  // Draws over the frame of `width` x `height` pixels.
  void draw(const platform::AdSimulator& ads, ImDrawList* dl, int width, int height, const UiPainter& painter);
  // A press at (x, y) (pixels, top-left origin). True when an ad took it;
  // `action` (when given) then says what it did: "close", "click", or
  // "view UNIT" for a banner or medium rectangle clicked.
  bool press(platform::AdSimulator& ads, float x, float y, int width, int height, std::string* action = nullptr);
  // True while a full-screen ad hides the game.
  static bool covering(const platform::AdSimulator& ads) { return ads.shown_ad().has_value(); }

  struct Box {
    float x0, y0, x1, y1;
    bool contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  };
  static Box close_box(int width, int height);
  static Box view_box(const platform::AdViewOnScreen& v, int width, int height);
};

}  // namespace app::desktop
