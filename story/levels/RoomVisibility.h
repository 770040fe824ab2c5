#pragma once
// What the two room-visibility managers of the warehouses (SmartOpz and
// SmartOpz2) have in common: the same six area objects of a warehouse level
// (each a scene object switched off while the player cannot see into it),
// and the warehouse/corridor pair that both keep: the player in the
// warehouse with its door closed hides the corridor, the player in the
// corridor hides the warehouse, each a quarter second later, and stepping
// up to the open door shows the hidden side again ("Spaming?" when it is
// the warehouse).
//
// Each manager registers these fields itself, among its own, and says what
// it shows on its first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "story/levels/LevelHelpers.h"

class DoorOptTrigger;
class SmartDoor;
class Trigger;

namespace story {

struct RoomPair;

class RoomVisibility : public engine::Behaviour {
 public:
  // The warehouse pair's volumes and door.
  engine::Ref<Trigger> _Trigger_Corridor;
  engine::Ref<Trigger> _Trigger_warehouse;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Warehouse;  // at the door, warehouse side
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_corridor2;  // at the door, corridor side
  engine::Ref<SmartDoor> _warehouseSmartDoor;
  // The areas.
  engine::Ref<engine::SceneObject> Stairs;
  engine::Ref<engine::SceneObject> Corridor;
  engine::Ref<engine::SceneObject> SmallRoom;
  engine::Ref<engine::SceneObject> WareHouse;
  engine::Ref<engine::SceneObject> BigRoom;
  engine::Ref<engine::SceneObject> SmallCorridor;
  bool warehousePairCulled = false;

  // The warehouse pair's delayed hide: the warehouse goes off and the pair
  // counts as culled.
  void HideWarehouse();

 protected:
  // Registers the six areas, each required, in their order.
  template <class D>
  static void describe_areas(D& d) {
    d.NS_FIELD(Stairs).required()
        .NS_FIELD(Corridor).required()
        .NS_FIELD(SmallRoom).required()
        .NS_FIELD(WareHouse).required()
        .NS_FIELD(BigRoom).required()
        .NS_FIELD(SmallCorridor).required();
  }

  // The first frame's areas: `shown` on, then each of `hidden` off.
  template <class... Hidden>
  static void start_with(const engine::Ref<engine::SceneObject>& shown, const Hidden&... hidden) {
    show(shown);
    (hide(hidden), ...);
  }

  // The warehouse pair as both managers step it: its hides are the delayed
  // operations HideWarehouse and HideCorridor, each setting the flag when it
  // is scheduled (a manager may leave the warehouse's to HideWarehouse).
  RoomPair warehouse_pair() const;
};

}  // namespace story
