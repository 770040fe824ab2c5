#pragma once
// The broken ladder: on the first frame it hides the mended long ladder
// "ladderLong811u82". A tap within 5 units with the hammer held and the nails
// taken (otherwise the notice that both are needed) plays the completion
// sound, shows the long ladder and removes the broken one. Hammer and nails
// are not used up.
#include "chapter/items/Pickup.h"
#include "engine/core/Ref.h"

class ladderBroken : public chapter::Pickup {
 public:
  static void describe(engine::Describe<ladderBroken>& d);

  engine::Ref<engine::SceneObject> longLadder;  // "ladderLong811u82"

 protected:
  float reach() const override { return 5; }
  bool gate() const override;
  void refuse() override;
  void set_up() override;
  void Take() override;
};
