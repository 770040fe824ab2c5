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
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "story/levels/CounterTalk.h"

namespace engine {
class Text;
}

class BubbleParticles;

class TableCollider : public engine::Behaviour {
 public:
  // Lines: the first conversation (cashier, player, cashier) ...
  std::string Text01, Text02, Text03;
  // ... and the third (player, cashier, player, cashier, cashier, cashier).
  std::string Text05, Text06, Text07, Text08, Text09, Text10;
  engine::Ref<engine::SceneObject> Highlighter;       // shown when the seat becomes usable
  engine::Ref<engine::SceneObject> DoorHighlighter;   // shown when the warehouse door opens
  engine::Ref<engine::SceneObject> TableHighlighter;  // the counter highlight
  engine::Ref<engine::SceneObject> PlayerWantToExitt; // the exit-block trigger
  engine::Ref<engine::SceneObject> Particel;          // hidden when a conversation starts
  engine::Ref<BubbleParticles> _BubbleParticles;      // the counter's bubble burst
  engine::Ref<engine::SceneObject> WarehouseTrigger;  // the warehouse door trigger
  engine::Ref<engine::SceneObject> E;                 // the use hint
  engine::Ref<engine::SceneObject> InkyTextGameobject;// the cashier's subtitle line
  engine::Ref<engine::SceneObject> ListUI;            // the order list
  engine::Ref<engine::SceneObject> SitDownCollider;   // the seat's trigger volume
  engine::Ref<engine::SceneObject> PlayerTextGB;      // the player's subtitle line
  engine::Ref<engine::SceneObject> Subtitle;          // the box holding both lines
  engine::Ref<engine::Text> PlayerText;
  engine::Ref<engine::Text> InkyText;

  // State.
  bool IsClose = false;      // the player stands in the counter's volume
  bool IsDone = false;       // a conversation has begun; the seat clears it
  int SpeackN = 0;           // the stage: 1, 2 or 3
  int subN = 0;              // step of the conversation, 0 when idle
  bool PlayerCanSit = false; // the seat may be used
  bool lineShown = false;    // the step's line or list is on screen
  bool canSkip = false;      // the line may be dismissed

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void YouCanSkip();
  void YouCanNotSkip();
  // The player picked the burger in the order list.
  void ClawdyPattySelected();
  // Switches the warehouse door trigger on.
  void CanGoToWerehouse();

  static void describe(engine::Describe<TableCollider>& d);

 private:
  using Speaker = story::Speaker;
  story::TwoLineSubtitle subtitle() const;
  void show_line(Speaker who, const std::string& text);
  void end_conversation(bool playerCanSit);
  // Shows step k of the current stage; false when the stage has no content there.
  bool show_step(int k);
};
