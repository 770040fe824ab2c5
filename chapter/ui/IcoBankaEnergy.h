#pragma once
// The energy-drink icon: shows the drinks carried; StartEnergy drinks one
// (a 60 s boost) when no boost is running, and the icon goes with the last drink.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class IcoBankaEnergy : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void StartEnergy();

  static void describe(engine::Describe<IcoBankaEnergy>& d);

  static constexpr float k_boost_seconds = 60;
  engine::Ref<engine::SceneObject> countLabel;  // "TextBankaEnergy"
};
