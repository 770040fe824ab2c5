#pragma once
// The vault door. Standing at it shows the use hint; the use gesture opens it
// when it is not locked (an interstitial, then "Warehouse3") and answers with
// a log line when it is. Leaving the door re-arms it.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class ValetDoor : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> E_UI;  // the use hint
  bool DoorIsLocked = false;             // set in the scene
  bool IsDone = false;                   // used during this stay at the door
  bool playerInRange = false;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // Shows an interstitial and loads "Warehouse3".
  void Interact();

  static void describe(engine::Describe<ValetDoor>& d) {
    d.NS_FIELD(E_UI).required()
        .NS_FIELD(DoorIsLocked)
        .NS_STATE(IsDone)
        .NS_STATE(playerInRange)
        .NS_OP(Interact)
        .loads("Warehouse3");
  }
};
