#pragma once
// Room visibility of the caged villain's warehouse: the big room, the
// corridor, the warehouse hall, the small room and the small corridor
// behind the all-done door. An area behind a closed door is switched off
// a quarter second after the player is seen in the neighbouring one, and
// on again when the player steps up to that door while it is open.
//
// The areas, the warehouse pair's volumes and door, its flag and
// HideWarehouse are those of RoomVisibility.
#include "engine/core/Registry.h"
#include "story/levels/RoomVisibility.h"

class checkIfEverythingIsDone;

class SmartOpz2 : public story::RoomVisibility {
 public:
  engine::Ref<Trigger> _Trigger_BigRoom;
  engine::Ref<Trigger> _Trigger_SmallRoom;
  engine::Ref<Trigger> _Trigger_SmallCorridor;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_BigRoom;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Corridor_From_Big_Room;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_SmallRoom;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_corridor3;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_SmallCorridor;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_corridor4;
  engine::Ref<SmartDoor> _BigRoomSmartDoor;
  engine::Ref<SmartDoor> _SmallRoomSmartDoor;
  engine::Ref<checkIfEverythingIsDone> _SmallCorridorSmartDoor;  // read for isOpen only
  bool bigRoomPairCulled = false;
  bool smallRoomPairCulled = false;
  bool smallCorridorPairCulled = false;

  void on_first_frame() override;
  void on_frame() override;

  void HideCorridor();
  void HideBigRoom();
  void HideSmallRoom();
  void HideSmallCorridor();

  static void describe(engine::Describe<SmartOpz2>& d);
};
