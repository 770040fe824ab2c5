#pragma once
// The bread table of the third restaurant level: the first use takes the
// bottom bun (once the raw patty is on the stove); with the cooked patty on
// it, the next use puts the top bun on and the burger is finished: the
// kitchen door unlocks and the counter takes the player again. A use with
// the raw patty still in hand answers Text02; one with the bun already
// taken and no cooked patty answers Text01.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Text;
}

class KitchenTableGaz;
class SmartDoor;
class TableColliderLevel3;

class TablePickUpBread : public engine::Behaviour {
 public:
  std::string Text01, Text02;
  engine::Ref<engine::SceneObject> BreadHighlighter;
  engine::Ref<engine::SceneObject> DoorHighlighter;
  engine::Ref<TableColliderLevel3> _TableCollider;
  engine::Ref<SmartDoor> _SmartDoor;
  bool IsInside = false;
  engine::Ref<engine::SceneObject> E;
  bool IsDone = false;
  engine::Ref<engine::SceneObject> PlayerFirstBread;   // the bottom bun in hand
  engine::Ref<engine::SceneObject> PlayerSecondBread;  // the finished burger in hand
  engine::Ref<engine::SceneObject> SmallBread;         // the bottom bun on the table
  engine::Ref<engine::SceneObject> BigBread;           // the top bun on the table
  bool burgerAssembled = false;
  engine::Ref<KitchenTableGaz> _KitchenTableGaz;
  engine::Ref<engine::SceneObject> Subtitle;
  engine::Ref<engine::SceneObject> SpaceToSkip;
  engine::Ref<engine::SceneObject> PlayerTextGameobject;
  engine::Ref<engine::Text> PlayerText;
  bool canSkip = false;
  bool BurgerIsCompleated = false;  // read by the counter

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void YouCanSkip();
  void YouCanNotSkip();

  static void describe(engine::Describe<TablePickUpBread>& d);

 private:
  void use_table();
  void player_line(const std::string& text);
};
