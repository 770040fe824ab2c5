/*
 * Keeps four rooms around one corridor switched on or off as the player moves between them. Each
 * room forms a pair with the corridor, with its own door, volumes and culled flag, and on_frame
 * steps the four pairs one after another. Hides are requested by operation name and run a quarter
 * second later, while showing happens within the step. The corridor object is shared by all four
 * pairs, so any of them can switch it.
 */
#include "story/levels/SmartOpz2.h"

#include "engine/core/Log.h"
#include "story/levels/DoorOptTrigger.h"
#include "story/levels/RoomPair.h"
#include "story/levels/SmartDoor.h"
#include "story/levels/Trigger.h"
#include "story/levels/checkIfEverythingIsDone.h"

void SmartOpz2::describe(engine::Describe<SmartOpz2>& d) {
  d.NS_FIELD(_Trigger_BigRoom).required()
      .NS_FIELD(_Trigger_Corridor).required()
      .NS_FIELD(_Trigger_warehouse).required()
      .NS_FIELD(_Trigger_SmallRoom).required()
      .NS_FIELD(_Trigger_SmallCorridor).required()
      .NS_FIELD(_DoorOptTrigger_BigRoom).required()
      .NS_FIELD(_DoorOptTrigger_Corridor_From_Big_Room).required()
      .NS_FIELD(_DoorOptTrigger_Warehouse).required()
      .NS_FIELD(_DoorOptTrigger_corridor2).required()
      .NS_FIELD(_DoorOptTrigger_SmallRoom).required()
      .NS_FIELD(_DoorOptTrigger_corridor3).required()
      .NS_FIELD(_DoorOptTrigger_SmallCorridor).required()
      .NS_FIELD(_DoorOptTrigger_corridor4).required()
      .NS_FIELD(_BigRoomSmartDoor).required()
      .NS_FIELD(_warehouseSmartDoor).required()
      .NS_FIELD(_SmallRoomSmartDoor).required()
      .NS_FIELD(_SmallCorridorSmartDoor).required();
  describe_areas(d);
  // The Hide names must match the strings given to the pairs in on_frame and in warehouse_pair,
  // because the delayed calls find the operations by name.
  d.NS_STATE(bigRoomPairCulled)
      .NS_STATE(warehousePairCulled)
      .NS_STATE(smallRoomPairCulled)
      .NS_STATE(smallCorridorPairCulled)
      .NS_OP(HideWarehouse)
      .NS_OP(HideCorridor)
      .NS_OP(HideBigRoom)
      .NS_OP(HideSmallRoom)
      .NS_OP(HideSmallCorridor);
}

void SmartOpz2::on_first_frame() {
  // The first argument is the area switched on, here BigRoom; the five after it go off.
  start_with(BigRoom, Stairs, Corridor, SmallRoom, WareHouse, SmallCorridor);
}

namespace {
// A pair of SmartOpz2: every hide waits a quarter second and sets the flag
// when it is scheduled.
story::RoomPair delayed_pair(const Trigger* inRoom, const Trigger* inCorridor, const DoorOptTrigger* atRoom,
                             const DoorOptTrigger* atCorridor, bool doorOpen, engine::SceneObject* room,
                             engine::SceneObject* corridor, const char* hideRoomOp, bool logShowRoom) {
  story::RoomPair p = story::room_pair(inRoom, inCorridor, atRoom, atCorridor, doorOpen, room, corridor);
  // The pair keeps a view of this text and not a copy, so the caller must pass text that outlives
  // the pair; on_frame passes literals.
  p.hideRoomOp = hideRoomOp;
  p.hideCorridorOp = "HideCorridor";
  p.logShowRoom = logShowRoom;
  return p;
}
}  // namespace

// The pairs do not exclude each other. With the player in the corridor, all four doors closed and
// no flag set, one frame schedules HideBigRoom, HideWarehouse, HideSmallRoom and HideSmallCorridor
// together. Opening one door and stepping up to it then brings back that room alone.
void SmartOpz2::on_frame() {
  using story::is_open;
  story::step_room_pair(*this,
                        delayed_pair(_Trigger_BigRoom, _Trigger_Corridor, _DoorOptTrigger_BigRoom,
                                     _DoorOptTrigger_Corridor_From_Big_Room, is_open(_BigRoomSmartDoor.get()),
                                     BigRoom, Corridor, "HideBigRoom", false),
                        bigRoomPairCulled);
  // Used as built, so the flag is set on scheduling and HideWarehouse is requested once per hide.
  story::step_room_pair(*this, warehouse_pair(), warehousePairCulled);
  story::step_room_pair(*this,
                        delayed_pair(_Trigger_SmallRoom, _Trigger_Corridor, _DoorOptTrigger_SmallRoom,
                                     _DoorOptTrigger_corridor3, is_open(_SmallRoomSmartDoor.get()), SmallRoom,
                                     Corridor, "HideSmallRoom", true),
                        smallRoomPairCulled);
  // Must come before the step, which may set the flag. The door is not tested, so with it open the
  // message repeats on each frame the player spends in the corridor.
  if (!smallCorridorPairCulled && story::inside(_Trigger_Corridor.get())) log().info("Hide SmallCoriddor");
  story::step_room_pair(*this,
                        delayed_pair(_Trigger_SmallCorridor, _Trigger_Corridor, _DoorOptTrigger_SmallCorridor,
                                     _DoorOptTrigger_corridor4, is_open(_SmallCorridorSmartDoor.get()),
                                     SmallCorridor, Corridor, "HideSmallCorridor", true),
                        smallCorridorPairCulled);
}

// Hiding the corridor leaves every pair's flag as it is.
void SmartOpz2::HideCorridor() { story::set_active(Corridor, false); }

// Sets the flag again although scheduling already did. If the player opens the door from the
// corridor 0.1 s after the hide was scheduled, the step shows the room and clears the flag; at
// 0.25 s this call still switches the room off, and the renewed flag lets the next step at the
// open door show it again.
void SmartOpz2::HideBigRoom() { story::hide_area(BigRoom, bigRoomPairCulled); }

void SmartOpz2::HideSmallRoom() { story::hide_area(SmallRoom, smallRoomPairCulled); }

void SmartOpz2::HideSmallCorridor() { story::hide_area(SmallCorridor, smallCorridorPairCulled); }
