#pragma once
// The red cable: cut with the wire cutters held (no notice without them). In
// "game" it switches the surveillance camera off (Camera01 = 1); in "game2"
// it de-energises the chapter-2 door (game2_OpenDoor = 1), plays the
// electrical reset and shows the green code door "CodeDoorGreen", which it
// hid on the first frame. In every scene the cable is then removed.
#include <string>

#include "chapter/items/Pickup.h"
#include "engine/core/Ref.h"

class RedCabel : public chapter::Pickup {
 public:
  static void describe(engine::Describe<RedCabel>& d);

  std::string activeScene;
  engine::Ref<engine::SceneObject> greenCodeDoor;  // "CodeDoorGreen", in "game2"

 protected:
  bool gate() const override;
  void set_up() override;
  void Take() override;
};
