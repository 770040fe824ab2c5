#pragma once
// The hole in the floor: tapped within 3 units with the board ("Wood") in
// hand, it is mended: the board "set_wood" appears in it, the hole's own mesh
// is hidden and the hand is emptied (the player behaviour sees "set_wood"
// and does not drop the board). Every press logs "CLICK".
#include "chapter/items/Pickup.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class ActionWood : public chapter::Pickup {
 public:
  engine::Ref<engine::SceneObject> laidBoard;  // "set_wood"

  static void describe(engine::Describe<ActionWood>& d);
  void on_pointer_down() override;

 protected:
  bool gate() const override;
  void set_up() override;
  void Take() override;
};
