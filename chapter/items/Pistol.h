#pragma once
// The stun gun: taken like a tool ("Pistol"); the first take of this object
// shows the notice about it (the flag is set even when a box is already up,
// so a gun dropped and taken again never repeats it). A release over the
// drop icon takes nothing.
#include "chapter/items/Pickup.h"

class Pistol : public chapter::HeldItem {
 public:
  Pistol() : HeldItem("Pistol", true) {}
  static void describe(engine::Describe<Pistol>& d);

  int noticeShown = 0;

 protected:
  void Take() override;
};
