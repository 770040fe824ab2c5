#pragma once
// The cook's jump scare in the first warehouse: once the patty is taken and
// the warehouse door is open, the cook shows for 0.3 s and is gone for good.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class PattyPickUp;
class SmartDoor;

class FizzJumpManager : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Fizzwick;  // the cook
  engine::Ref<SmartDoor> WarehouseDoor;
  engine::Ref<PattyPickUp> _PattyPickUp;

  void on_first_frame() override;
  void on_frame() override;
  // Removes the cook (run by a delayed call 0.3 s after he showed).
  void DestroyFizzwick();

  static void describe(engine::Describe<FizzJumpManager>& d);

 private:
  bool jumped_ = false;  // the cook's removal is scheduled
};
