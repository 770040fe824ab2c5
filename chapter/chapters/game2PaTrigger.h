#pragma once
// A marker on the grandfather's way in chapter 2: once he reaches it
// (a collider tagged "Bot" enters or touches it), the dog guards its own
// points from then on.
#include "chapter/chapters/EscapeZone.h"
#include "engine/physics/Contact.h"

class game2PaTrigger : public chapter::EscapeZone {
 public:
  game2PaTrigger() : EscapeZone("Bot") {}
  static void describe(engine::Describe<game2PaTrigger>&) {}
  void on_contact(engine::Contact& c) override;

 protected:
  void entered(engine::Collider& other) override;
};
