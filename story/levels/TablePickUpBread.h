#pragma once
// The bread table of the third restaurant level: the first use takes the
// bottom bun (once the raw patty is on the stove); with the cooked patty on
// it, the next use puts the top bun on and the burger is finished: the
// kitchen door unlocks and the counter takes the player again. A use with
// the raw patty still in hand answers Text02; one with the bun already
// taken and no cooked patty answers Text01.
//
// The volume, the player's lines and their closing are those of every
// kitchen station (KitchenStation).
#include <string>

#include "engine/core/Registry.h"
#include "story/levels/KitchenStation.h"

class KitchenTableGaz;
class SmartDoor;
class TableColliderLevel3;

class TablePickUpBread : public story::KitchenStation {
 public:
  std::string Text01, Text02;
  engine::Ref<engine::SceneObject> BreadHighlighter;
  engine::Ref<engine::SceneObject> DoorHighlighter;
  engine::Ref<TableColliderLevel3> _TableCollider;
  engine::Ref<SmartDoor> _SmartDoor;
  engine::Ref<engine::SceneObject> PlayerFirstBread;   // the bottom bun in hand
  engine::Ref<engine::SceneObject> PlayerSecondBread;  // the finished burger in hand
  engine::Ref<engine::SceneObject> SmallBread;         // the bottom bun on the table
  engine::Ref<engine::SceneObject> BigBread;           // the top bun on the table
  bool burgerAssembled = false;
  engine::Ref<KitchenTableGaz> _KitchenTableGaz;
  engine::Ref<engine::SceneObject> SpaceToSkip;
  bool BurgerIsCompleated = false;  // read by the counter

  void on_first_frame() override;
  // Leaving also closes the box.
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<TablePickUpBread>& d);

 private:
  void use_station() override;
  bool spent() const override { return burgerAssembled; }
  void player_line(const std::string& text);
};
