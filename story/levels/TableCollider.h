#pragma once
// The restaurant counter, where the cashier (Inkley) talks with the player.
//
// The counter holds one conversation per stage (SpeackN): 1, the order
// (cashier, the order list, player, cashier); 3, the send-off to the
// warehouse (player, cashier, player, cashier, cashier, cashier), which ends
// by switching on the warehouse door trigger. The seat (SitDownTrigger)
// moves the stage on when the player stands up. A conversation starts with
// the use gesture (a release of the primary pointer) while the player stands
// in the counter's trigger volume; each line stays until the player
// dismisses it with the use gesture, at the earliest 0.4 s after it showed.
//
// Stage 2 holds no lines of its own: it is the step between the two stand-ups
// that a normal touch passes through within one blink. A stand-up touch of a
// single frame stops there, so a conversation begun in stage 2 goes on as
// stage 3 instead of freezing the player with nothing on screen.
//
// The volume, the subtitle box, the steps and the stage ends are those of
// every counter (CounterTalk).
#include <string>

#include "engine/core/Registry.h"
#include "story/levels/CounterTalk.h"

class BubbleParticles;

class TableCollider : public story::CounterTalk {
 public:
  // Lines: the first conversation (cashier, player, cashier) ...
  std::string Text01, Text02, Text03;
  // ... and the third (player, cashier, player, cashier, cashier, cashier).
  std::string Text05, Text06, Text07, Text08, Text09, Text10;
  engine::Ref<engine::SceneObject> Highlighter;       // shown when the seat becomes usable
  engine::Ref<engine::SceneObject> DoorHighlighter;   // shown when the warehouse door opens
  engine::Ref<engine::SceneObject> PlayerWantToExitt; // the exit-block trigger
  engine::Ref<engine::SceneObject> Particel;          // hidden when a conversation starts
  engine::Ref<BubbleParticles> _BubbleParticles;      // the counter's bubble burst
  engine::Ref<engine::SceneObject> WarehouseTrigger;  // the warehouse door trigger
  engine::Ref<engine::SceneObject> ListUI;            // the order list

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Switches the warehouse door trigger on.
  void CanGoToWerehouse();

  static void describe(engine::Describe<TableCollider>& d);

 private:
  void show_step(int k) override;
  void end_conversation(bool playerCanSit);
};
