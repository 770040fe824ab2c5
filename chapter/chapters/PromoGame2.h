#pragma once
// The fly-over that opens chapter 2: its object (a camera with the level's
// music) sinks for 4 s to no lower than 1.8, glides for 6 s while slowing
// and drifting sideways, then for 7 s raises the sphere "PromoSphere" it
// keeps looking at, flying along +x all the while. The enemies stand still
// until 1 s before the end, when the music fades; then the chapter title
// "UI/Chapter2" is shown and the black cover "PanelBlock" and the fly-over
// are removed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class PromoGame2 : public engine::Behaviour {
 public:
  static constexpr float k_lowest = 1.8f;
  engine::Ref<engine::SceneObject> player;      // "FPSController"
  engine::Ref<engine::SceneObject> lookTarget;  // "PromoSphere"
  float flyY = 0, flyX = 0, flyZ = 0;
  float targetY = 0;
  float turnAngle = 0;
  float flySpeed = 5;
  float descendTime = 4;
  float glideTime = 0;
  float riseTime = 0;
  int descendDone = 0, gliding = 0, rising = 0;

  static void describe(engine::Describe<PromoGame2>& d) {
    d.NS_FIELD(flySpeed).NS_FIELD(descendTime);
    d.NS_STATE(player).NS_STATE(lookTarget).NS_STATE(flyY).NS_STATE(flyX).NS_STATE(flyZ).NS_STATE(targetY);
    d.NS_STATE(turnAngle).NS_STATE(glideTime).NS_STATE(riseTime).NS_STATE(descendDone).NS_STATE(gliding).NS_STATE(rising);
    d.looks_up("FPSController").looks_up("PromoSphere").looks_up("PanelBlock").looks_up("Canvas").spawns("UI/Chapter2");
  }

  void on_first_frame() override;
  void on_frame() override;

 private:
  bool done_ = false;
};
