/*
 * Decides each frame which areas of a two-door level are switched on. The stairs and warehouse
 * pairs both include the corridor but keep separate culled flags, and each is stepped with its own
 * volumes and door. The stairs pair names no operations and so hides at once; the warehouse pair
 * goes through HideWarehouse and HideCorridor.
 */
#include "story/levels/SmartOpz.h"

#include "engine/core/Engine.h"
#include "story/levels/DoorOptTrigger.h"
#include "story/levels/RoomPair.h"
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
      .NS_FIELD(_warehouseSmartDoor).required();
  describe_areas(d);
  d.NS_STATE(stairsPairCulled)
      .NS_STATE(warehousePairCulled)
      .NS_OP(HideWarehouse)
      .NS_OP(HideCorridor)
      .looks_up_tag("Player");
}

void SmartOpz::on_first_frame() {
  player = engine().find_with_tag("Player");
  // Stairs goes on and the four others off. Both flags are untouched by this: a pair becomes
  // culled once the player is found inside a side with its door closed.
  start_with(Stairs, Corridor, SmallRoom, WareHouse, BigRoom);
}

void SmartOpz::on_frame() {
  // The stairs hide at once.
  story::step_room_pair(*this,
                        story::room_pair(_Trigger_Stairs, _Trigger_Corridor, _DoorOptTrigger_Stairs,
                                         _DoorOptTrigger_Corridor, story::is_open(_StairsSmartDoor.get()), Stairs,
                                         Corridor),
                        stairsPairCulled);

  // A copy built for this frame, so the override below leaves warehouse_pair and the corridor's
  // setting alone.
  story::RoomPair warehouse = warehouse_pair();
  // HideWarehouse sets the flag itself when it runs.
  warehouse.flagOnScheduleRoom = false;
  story::step_room_pair(*this, warehouse, warehousePairCulled);
}

// Marks the warehouse pair alone; the stairs pair sets its own flag when it hides the corridor.
void SmartOpz::HideCorridor() { story::hide_area(Corridor, warehousePairCulled); }
