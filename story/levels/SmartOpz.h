#pragma once
// Room visibility of a warehouse of two doors off one corridor: the stairs,
// the corridor and the warehouse are areas (scene objects; in the game the
// vault's back room, the corridor and the computer room of "Warehouse3"). An area behind a closed door is
// switched off while the player stands in the neighbouring one, and on
// again when the player steps up to that door while it is open. The stairs
// pair hides at once; the warehouse pair a quarter second later.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class DoorOptTrigger;
class SmartDoor;
class Trigger;

class SmartOpz : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> player;  // the object tagged "Player", found on the first frame
  engine::Ref<Trigger> _Trigger_Stairs;
  engine::Ref<Trigger> _Trigger_Corridor;
  engine::Ref<Trigger> _Trigger_warehouse;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Stairs;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Corridor;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Warehouse;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_corridor2;
  engine::Ref<SmartDoor> _StairsSmartDoor;
  engine::Ref<SmartDoor> _warehouseSmartDoor;
  engine::Ref<engine::SceneObject> Stairs;
  engine::Ref<engine::SceneObject> Corridor;
  engine::Ref<engine::SceneObject> SmallRoom;
  engine::Ref<engine::SceneObject> WareHouse;
  engine::Ref<engine::SceneObject> BigRoom;
  engine::Ref<engine::SceneObject> SmallCorridor;
  bool stairsPairCulled = false;
  bool warehousePairCulled = false;

  void on_first_frame() override;
  void on_frame() override;

  void HideWarehouse();
  void HideCorridor();

  static void describe(engine::Describe<SmartOpz>& d);
};
