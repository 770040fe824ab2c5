#pragma once
// Room visibility of the caged villain's warehouse: the big room, the
// corridor, the warehouse hall, the small room and the small corridor
// behind the all-done door. An area behind a closed door is switched off
// a quarter second after the player is seen in the neighbouring one, and
// on again when the player steps up to that door while it is open.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class DoorOptTrigger;
class SmartDoor;
class Trigger;
class checkIfEverythingIsDone;

class SmartOpz2 : public engine::Behaviour {
 public:
  engine::Ref<Trigger> _Trigger_BigRoom;
  engine::Ref<Trigger> _Trigger_Corridor;
  engine::Ref<Trigger> _Trigger_warehouse;
  engine::Ref<Trigger> _Trigger_SmallRoom;
  engine::Ref<Trigger> _Trigger_SmallCorridor;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_BigRoom;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Corridor_From_Big_Room;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Warehouse;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_corridor2;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_SmallRoom;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_corridor3;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_SmallCorridor;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_corridor4;
  engine::Ref<SmartDoor> _BigRoomSmartDoor;
  engine::Ref<SmartDoor> _warehouseSmartDoor;
  engine::Ref<SmartDoor> _SmallRoomSmartDoor;
  engine::Ref<checkIfEverythingIsDone> _SmallCorridorSmartDoor;  // read for isOpen only
  engine::Ref<engine::SceneObject> Stairs;
  engine::Ref<engine::SceneObject> Corridor;
  engine::Ref<engine::SceneObject> SmallRoom;
  engine::Ref<engine::SceneObject> WareHouse;
  engine::Ref<engine::SceneObject> BigRoom;
  engine::Ref<engine::SceneObject> SmallCorridor;
  bool bigRoomPairCulled = false;
  bool warehousePairCulled = false;
  bool smallRoomPairCulled = false;
  bool smallCorridorPairCulled = false;

  void on_first_frame() override;
  void on_frame() override;

  void HideWarehouse();
  void HideCorridor();
  void HideBigRoom();
  void HideSmallRoom();
  void HideSmallCorridor();

  static void describe(engine::Describe<SmartOpz2>& d);
};
