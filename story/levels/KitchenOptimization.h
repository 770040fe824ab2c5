#pragma once
// Hides the side of the kitchen door that cannot be seen. With the door
// closed, a player in the kitchen keeps the kitchen and loses the outside
// 0.4 s later; a player outside loses the kitchen 0.4 s later. With the door
// open, both sides show.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class SmartDoor;
class Trigger;

class KitchenOptimization : public engine::Behaviour {
 public:
  engine::Ref<SmartDoor> Door;
  engine::Ref<Trigger> KitchenTrigger;
  engine::Ref<Trigger> OutSideTrigger;
  engine::Ref<engine::SceneObject> KitchenObjects;
  engine::Ref<engine::SceneObject> OutSideObjects;

  bool sideHidden = false;

  void on_first_frame() override;
  void on_frame() override;

  // Run by delayed calls, 0.4 s after the door was found closed.
  void HideOutSide();
  void HideKitchen();

  static void describe(engine::Describe<KitchenOptimization>& d);
};
