#pragma once
// The live door of chapter 2: until the red cable is cut (game2_OpenDoor)
// every press, near or far, shows the notice to follow the wires and
// rattles; after that it works as a plain door. It alone turns open on the
// first frame when the scene sets Open. Enemies open it when closed.
#include <string>

#include "chapter/items/HingedDoor.h"

class DoorGame2 : public chapter::HingedDoor {
 public:
  std::string typeGO;

  DoorGame2() : HingedDoor(Axis::Vertical, true) {}
  static void describe(engine::Describe<DoorGame2>& d);

  void on_first_frame() override;

 protected:
  void press(bool in_reach) override;
  void sound() override { sound_by_type(typeGO); }
};
