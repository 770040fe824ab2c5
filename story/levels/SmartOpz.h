#pragma once
// Room visibility of a warehouse of two doors off one corridor: the stairs,
// the corridor and the warehouse are areas (scene objects; in the game the
// vault's back room, the corridor and the computer room of "Warehouse3"). An area behind a closed door is
// switched off while the player stands in the neighbouring one, and on
// again when the player steps up to that door while it is open. The stairs
// pair hides at once; the warehouse pair a quarter second later.
//
// The areas, the warehouse pair's volumes and door, its flag and
// HideWarehouse are those of RoomVisibility.
#include "engine/core/Registry.h"
#include "story/levels/RoomVisibility.h"

class SmartOpz : public story::RoomVisibility {
 public:
  engine::Ref<engine::SceneObject> player;  // the object tagged "Player", found on the first frame
  engine::Ref<Trigger> _Trigger_Stairs;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Stairs;
  engine::Ref<DoorOptTrigger> _DoorOptTrigger_Corridor;
  engine::Ref<SmartDoor> _StairsSmartDoor;
  bool stairsPairCulled = false;

  void on_first_frame() override;
  void on_frame() override;

  void HideCorridor();

  static void describe(engine::Describe<SmartOpz>& d);
};
