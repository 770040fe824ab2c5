#include "story/levels/SmartOpz.h"

#include "engine/core/Engine.h"
#include "story/levels/DoorOptTrigger.h"
#include "story/levels/RoomPair.h"
#include "story/levels/SceneSwitches.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Trigger.h"

void SmartOpz::describe(engine::Describe<SmartOpz>& d) {
  d.NS_STATE(player)
      .NS_FIELD(_Trigger_Stairs).required()
      .NS_FIELD(_Trigger_Corridor).required()
      .NS_FIELD(_Trigger_warehouse).required()
      .NS_FIELD(_DoorOptTrigger_Stairs).required()
      .NS_FIELD(_DoorOptTrigger_Corridor).required()
      .NS_FIELD(_DoorOptTrigger_Warehouse).required()
      .NS_FIELD(_DoorOptTrigger_corridor2).required()
      .NS_FIELD(_StairsSmartDoor).required()
      .NS_FIELD(_warehouseSmartDoor).required()
      .NS_FIELD(Stairs).required()
      .NS_FIELD(Corridor).required()
      .NS_FIELD(SmallRoom).required()
      .NS_FIELD(WareHouse).required()
      .NS_FIELD(BigRoom).required()
      .NS_FIELD(SmallCorridor).required()
      .NS_STATE(stairsPairCulled)
      .NS_STATE(warehousePairCulled)
      .NS_OP(HideWarehouse)
      .NS_OP(HideCorridor)
      .looks_up_tag("Player");
}

void SmartOpz::on_first_frame() {
  player = engine().find_with_tag("Player");
  story::set_active(Stairs, true);
  story::set_active(Corridor, false);
  story::set_active(SmallRoom, false);
  story::set_active(WareHouse, false);
  story::set_active(BigRoom, false);
}

void SmartOpz::on_frame() {
  // The stairs hide at once.
  story::step_room_pair(*this,
                        story::room_pair(_Trigger_Stairs, _Trigger_Corridor, _DoorOptTrigger_Stairs,
                                         _DoorOptTrigger_Corridor, story::is_open(_StairsSmartDoor.get()), Stairs,
                                         Corridor),
                        stairsPairCulled);

  story::RoomPair warehouse =
      story::room_pair(_Trigger_warehouse, _Trigger_Corridor, _DoorOptTrigger_Warehouse, _DoorOptTrigger_corridor2,
                       story::is_open(_warehouseSmartDoor.get()), WareHouse, Corridor);
  warehouse.hideRoomOp = "HideWarehouse";
  warehouse.hideCorridorOp = "HideCorridor";
  // HideWarehouse sets the flag itself when it runs.
  warehouse.flagOnScheduleRoom = false;
  warehouse.logShowRoom = true;
  story::step_room_pair(*this, warehouse, warehousePairCulled);
}

void SmartOpz::HideWarehouse() { story::hide_area(WareHouse, warehousePairCulled); }

void SmartOpz::HideCorridor() { story::hide_area(Corridor, warehousePairCulled); }
