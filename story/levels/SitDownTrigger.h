#pragma once
// The seat at the restaurant table. Once the counter allows it, the use
// gesture in the seat's volume blinks the screen and switches to the seated
// view (Tamble appears at the table). Seven seconds later the fish in the
// tank dies and the player may stand up by holding the pointer down; each
// stand-up moves the counter on to its next stage.
//
// The stand-up is scheduled in every frame the pointer is held until the
// first one runs (0.13 s later), so a normal touch schedules several: the
// first takes the counter from stage 1 to 2, the second from 2 to 3, and the
// rest find stage 3 and only end the blink.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class TableCollider;

class SitDownTrigger : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> HighlightTable;   // shown once the player may stand up
  engine::Ref<engine::SceneObject> Highlighter;      // the seat highlight, optional
  engine::Ref<engine::SceneObject> blink;            // a full-screen blink
  engine::Ref<engine::SceneObject> InkyWantsTalk;
  engine::Ref<engine::SceneObject> FishTrigger;      // hidden at the first stand-up
  engine::Ref<engine::SceneObject> DeadFish;
  engine::Ref<engine::SceneObject> NormalFish;
  engine::Ref<engine::SceneObject> E;                // the use hint
  engine::Ref<engine::SceneObject> PlayerOB;         // the player, hidden while seated
  engine::Ref<engine::SceneObject> SitCam;           // the seated view
  engine::Ref<engine::SceneObject> Tamble;           // the friend at the table
  engine::Ref<engine::SceneObject> PressSpaceToStandUpUI;
  bool PlayerCanSeeTambel = false;                 // when false, sitting shows Tamble
  engine::Ref<TableCollider> _TableCollider;         // the counter

  bool PlayerCanStandUp = false;
  bool FishIsDead = false;
  bool IsClose = false;   // the player stands in the seat's volume
  bool IsDone = false;    // the fish has died
  bool seated = false;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // Run by delayed calls.
  void SitDown();
  void StandUp();
  void turnOfBlink();
  void fishDies();

  static void describe(engine::Describe<SitDownTrigger>& d);

 private:
  void stand();
};
