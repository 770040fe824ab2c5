#pragma once
// The first warehouse's way back into the restaurant. With the patty in hand
// the use gesture fades the screen, freezes walking and, one second later,
// shows an interstitial and loads "level3". Without it the player says
// Text01 and stands still until the next use gesture. Each stay in the
// volume allows one try; stepping out and in again re-arms it.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

class PattyPickUp;

class ExitWarehouse : public engine::Behaviour {
 public:
  std::string Text01;                        // the player's line without the patty
  engine::Ref<PattyPickUp> _PattyPickUp;     // HasPatty: the player carries it
  engine::Ref<engine::SceneObject> E_UI;     // the use hint
  bool IsInside = false;
  engine::Ref<engine::SceneObject> FadeInScreen;
  engine::Ref<engine::AudioSource> DoorSound;
  engine::Ref<engine::SceneObject> Subtitle;
  engine::Ref<engine::SceneObject> PlayerGB;  // the player's line object
  engine::Ref<engine::Text> PlayerText;
  bool usedThisVisit = false;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // Run by a delayed call: the interstitial, "level3", walking back on.
  void ExitingWarehouse();

  static void describe(engine::Describe<ExitWarehouse>& d);
};
