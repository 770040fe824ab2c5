#pragma once
// The gas stove of the third restaurant level. The player arrives with the
// raw patty in hand and puts it on (the kitchen door locks and the bread
// table lights up); 15 s later the bell rings, and with the bottom bun in
// hand the player takes the cooked patty onto it. A use at the wrong moment
// is answered with one of the player's lines: Text03 while the patty cooks
// and no bun is taken, Text02 with the bun but the patty not yet cooked,
// Text01 with the patty cooked but no bun.
//
// The volume, the player's lines and their closing are those of every
// kitchen station (KitchenStation).
#include <string>

#include "engine/core/Registry.h"
#include "story/levels/KitchenStation.h"

namespace engine {
class AudioSource;
}

class SmartDoor;

class KitchenTableGaz : public story::KitchenStation {
 public:
  std::string Text01, Text02, Text03;
  engine::Ref<engine::SceneObject> GazHighlighter;
  engine::Ref<engine::SceneObject> BreadHighlighter;
  engine::Ref<SmartDoor> _SmartDoor;  // locked while the burger is made
  engine::Ref<engine::AudioSource> bingsound;
  engine::Ref<engine::SceneObject> PlayerPatty;     // the raw patty in hand
  engine::Ref<engine::SceneObject> NewPlayerPatty;  // the cooked patty in hand
  engine::Ref<engine::SceneObject> OtherPatty;      // the patty on the stove
  bool pattyCooked = false;
  bool PlayerHasBurger = false;  // a patty, raw or cooked, is in hand
  bool Baked = false;            // the cooked patty has been taken
  bool IsDoneCompleatly = false; // the stove's part is over
  bool HasBread = false;         // the bottom bun is in hand (the bread table sets it)

  void on_first_frame() override;

  // The patty is cooked (run by a delayed call 15 s after it was put on).
  void BurgerReady();

  static void describe(engine::Describe<KitchenTableGaz>& d);

 private:
  void use_station() override;
  bool spent() const override { return IsDoneCompleatly; }
};
