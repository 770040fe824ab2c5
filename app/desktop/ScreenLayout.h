#pragma once
// Where the game's screen lies in the picture the window shows. A shown
// banner is a strip across the top (or bottom) of the picture; the game's
// screen is what is left, as a phone's safe area keeps a game clear of its
// notch: its size and its (0, 0) are those of the area below a top banner,
// so every rectangle the game lays out stays clear of the ad.
namespace platform {
class AdSimulator;
}

namespace app::desktop {

struct ScreenLayout {
  int width = 1, height = 1;  // the picture, in pixels
  int top = 0, bottom = 0;    // the banners' strips at its top and bottom

  int game_width() const { return width; }
  int game_height() const { return height - top - bottom; }

  // A picture of w x h pixels with the banners `ads` shows now (none
  // without ads): the game gets what the strips leave.
  static ScreenLayout around(const platform::AdSimulator* ads, int w, int h);
  // The picture that holds a game screen of gw x gh with the strips outside
  // it (a session script's screen, whose size the script decides).
  static ScreenLayout holding(const platform::AdSimulator* ads, int gw, int gh);

  // A banner's height in a picture `picture_height` pixels high: 50 of a
  // phone's density-independent pixels, the picture being 720 of them high.
  static float banner_height(int picture_height) { return float(picture_height) * 50.0f / 720.0f; }
};

}  // namespace app::desktop
