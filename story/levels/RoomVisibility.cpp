/*
 * Supplies the warehouse/corridor pair and the warehouse's hide operation to the managers derived
 * from RoomVisibility.
 */
#include "story/levels/RoomVisibility.h"

#include "story/levels/DoorOptTrigger.h"
#include "story/levels/RoomPair.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Trigger.h"

namespace story {

void RoomVisibility::HideWarehouse() { hide_area(WareHouse, warehousePairCulled); }

RoomPair RoomVisibility::warehouse_pair() const {
  RoomPair p = room_pair(_Trigger_warehouse, _Trigger_Corridor, _DoorOptTrigger_Warehouse, _DoorOptTrigger_corridor2,
                         is_open(_warehouseSmartDoor.get()), WareHouse, Corridor);
  // The manager must register both names as operations; HideCorridor is not defined in this class,
  // so each manager brings its own.
  p.hideRoomOp = "HideWarehouse";
  p.hideCorridorOp = "HideCorridor";
  p.logShowRoom = true;
  return p;
}

}  // namespace story
