#pragma once
// The player walking in while the grandfather stands at his post calls him
// to where the player is.
#include "chapter/chapters/EscapeZone.h"

class game2PaTrigger2 : public chapter::EscapeZone {
 public:
  static void describe(engine::Describe<game2PaTrigger2>&) {}

 protected:
  void entered(engine::Collider& other) override;
};
