#pragma once
// Below the bridge: a player who falls is put back at "SpawnPoint".
#include "chapter/chapters/EscapeZone.h"
#include "engine/core/Ref.h"

class game2MostDeathTtrigger : public chapter::EscapeZone {
 public:
  engine::Ref<engine::SceneObject> player;  // "FPSController"
  static void describe(engine::Describe<game2MostDeathTtrigger>& d) {
    d.NS_STATE(player).looks_up("FPSController").looks_up("SpawnPoint");
  }
  void on_first_frame() override;

 protected:
  void entered(engine::Collider& other) override;
};
