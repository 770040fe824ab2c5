#pragma once
// The board to saw: on the first frame it hides the loose board "gm_wood".
// A tap within 8 units with the saw held (otherwise the notice that a saw is
// needed) shows the loose board and destroys this board at once.
#include "chapter/items/Pickup.h"
#include "engine/core/Ref.h"

class Wood : public chapter::Pickup {
 public:
  static void describe(engine::Describe<Wood>& d);

  engine::Ref<engine::SceneObject> looseBoard;  // "gm_wood"

 protected:
  float reach() const override { return 8; }
  bool gate() const override;
  void refuse() override;
  void set_up() override;
  void Take() override;
};
