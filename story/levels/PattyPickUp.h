#pragma once
// The patty in the first warehouse: the use gesture in its volume puts it in
// the player's hand (HasPatty, read by the warehouse exit and the cook's
// jump scare) and moves the highlight from the patty to the exit.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
}

class PattyPickUp : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Highlighter;      // the patty's highlight
  engine::Ref<engine::SceneObject> DoorHighlighter;  // the exit's highlight
  bool HasPatty = false;
  engine::Ref<engine::SceneObject> patty;            // the patty in the player's hand
  engine::Ref<engine::SceneObject> E_UI;             // the use hint
  bool IsInside = false;
  engine::Ref<engine::AudioSource> pickUpSound;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<PattyPickUp>& d);
};
