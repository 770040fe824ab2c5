#pragma once
// The pictures of the games' sprites, made by the project as greybox
// drawings: an image component with a sprite draws its picture, tinted by
// the image's colour as a sprite is, into its rectangle.
//
//   circle, pause, joystick    a disc (a round button's face)
//   tick, untick, cross        a card with a framed check badge, with an empty
//                              badge, or a badge with a cross
//   icoDrop icoShoot icoBullet icoUp icoDown icoSetup icoPresent icoSkull
//   icoDevil IcoChick icoGhost icoBankaEnergy
//                              the chapter game's icons: put down, fire,
//                              ammunition, stand up, crouch, setup, present,
//                              death, the modes' devil, chick and ghost, the
//                              energy drink
//   grandpa granny dog fizzwick clawdor
//                              portraits drawn from the characters' figures
//                              (FigurePortrait) on a card of the image's colour
//
// A sprite without a picture is drawn as a plain panel of its colour (and
// said once on standard error); its name is never shown.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct ImDrawList;

namespace engine {
class Content;
}

namespace app::desktop {

class FigurePortrait;

class GreyboxImages {
 public:
  GreyboxImages();
  ~GreyboxImages();
  GreyboxImages(const GreyboxImages&) = delete;
  GreyboxImages& operator=(const GreyboxImages&) = delete;

  // Whether the sprite has a picture.
  static bool has(std::string_view sprite);
  // Whether its picture is a disc (a round button's face).
  static bool round(std::string_view sprite) { return sprite == "circle" || sprite == "pause" || sprite == "joystick"; }
  // Draws the sprite's picture into the rectangle (pixels, top-left origin)
  // tinted by `tint`; portraits take their figures from `content`. A sprite
  // without a picture is a plain panel of the tint.
  void draw(ImDrawList* dl, std::string_view sprite, float x0, float y0, float x1, float y1, engine::Color tint,
            const engine::Content* content);

 private:
  const FigurePortrait* portrait(std::string_view sprite, const engine::Content* content);

  std::map<std::string, std::unique_ptr<FigurePortrait>, std::less<>> portraits_;
  std::map<std::string, bool, std::less<>> unknown_said_;
};

}  // namespace app::desktop
