#pragma once
// The car of chapter 1 (reach 5): tapped with a wheel, the wheel goes on;
// with the petrol can, the tank fills; with both wheels on, petrol in and
// the car key in hand, the player drives off to "final". Otherwise the tap
// says what is still missing.
#include "chapter/items/TapWithinReach.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class ActionCar : public engine::Behaviour {
 public:
  static constexpr float k_reach = 5;
  chapter::TapWithinReach tap;
  engine::Ref<engine::SceneObject> leftWheel;   // "NormalCar1_FrontLeftWheel"
  engine::Ref<engine::SceneObject> rightWheel;  // "NormalCar1_FrontRightWheel"

  static void describe(engine::Describe<ActionCar>& d) {
    chapter::describe_tap(d, &ActionCar::tap);
    d.NS_STATE(leftWheel)
        .NS_STATE(rightWheel)
        .looks_up("NormalCar1_FrontLeftWheel")
        .looks_up("NormalCar1_FrontRightWheel")
        .looks_up("Canvas")
        .spawns("Sound/SoundComplete")
        .spawns("UI/PanelLoad")
        .spawns("UI/infobox")
        .loads("final");
  }

  void on_first_frame() override;
  void on_pointer_down() override;
  void on_pointer_up() override;

 private:
  void fit(engine::SceneObject* wheel);
};
