#pragma once
// The opening walk: the object's navigation agent walks it to the bench
// cushion "benchCushion782q1" under the blood overlay and the black curtain
// of the chapter title. Within 2 of the bench the overlay goes, and the
// curtain and the walker are removed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"

class PromoStart : public engine::Behaviour {
 public:
  static constexpr float k_arrival = 2;
  engine::Ref<engine::NavAgent> agent;
  engine::Vec3 target{};
  engine::Ref<engine::SceneObject> blackScreen;

  static void describe(engine::Describe<PromoStart>& d) {
    d.NS_STATE(agent).NS_STATE(target).NS_STATE(blackScreen);
    d.looks_up("benchCushion782q1").looks_up("Canvas").spawns("UI/CanvasBlack");
  }

  void on_first_frame() override;
  void on_frame() override;

 private:
  bool finished_ = false;
  void finish();
};
