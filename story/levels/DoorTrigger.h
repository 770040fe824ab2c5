#pragma once
// The restaurant's warehouse door. Standing at it shows the use hint; the use
// gesture fades the screen, freezes walking and, one second later, shows an
// interstitial and loads the first warehouse. Every use gesture in that
// second schedules one more load, as a phone's repeated taps would.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class DoorTrigger : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> FadeInScreen;  // the fade to black
  engine::Ref<engine::SceneObject> E;             // the use hint
  bool playerInRange = false;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // Run by a delayed call: the interstitial, walking back on, "Warehouse".
  void GoToWarehouse();

  static void describe(engine::Describe<DoorTrigger>& d) {
    d.NS_FIELD(FadeInScreen).required()
        .NS_FIELD(E).required()
        .NS_STATE(playerInRange)
        .NS_OP(GoToWarehouse)
        .loads("Warehouse");
  }
};
