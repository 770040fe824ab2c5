#pragma once
// The far end of the bridge: the player who reaches it has escaped over the
// bridge (Achievement2, chapter 2, game2_Final 1) and "ending2" loads.
#include "chapter/chapters/EscapeZone.h"
#include "engine/core/Ref.h"

class Game2FinishMost : public chapter::EscapeZone {
 public:
  engine::Ref<engine::SceneObject> player;  // "FPSController"
  static void describe(engine::Describe<Game2FinishMost>& d) {
    d.NS_STATE(player).looks_up("FPSController").looks_up("Canvas").spawns("UI/PanelLoad").spawns("Sound/SoundComplete").loads("ending2");
  }
  void on_first_frame() override;

 protected:
  void entered(engine::Collider& other) override;
};
