#pragma once
// The talk at a restaurant counter (the first level's, TableCollider, and
// the third's, TableColliderLevel3). The cashier and the player take turns
// in the two halves of the subtitle box. A conversation starts with the use
// gesture while the player stands in the counter's trigger volume and the
// counter is unused (IsDone clear); it runs in numbered steps (subN) of the
// current stage (SpeackN), each line staying until the player dismisses it
// with the use gesture, at the earliest 0.4 s after it showed. A stage ends
// with the box closed and the counter spent until something re-arms it
// (the seat, or the bread table of the third level).
//
// Each counter registers these fields itself, among its own, and says what
// each step of each stage shows.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "story/levels/LevelHelpers.h"
#include "story/levels/SubtitleTalk.h"

namespace story {

class CounterTalk : public SubtitleTalk {
 public:
  enum class Speaker { Cashier, Player };

  engine::Ref<engine::SceneObject> TableHighlighter;   // the counter highlight, gone once a talk begins
  engine::Ref<engine::SceneObject> E;                  // the use hint
  engine::Ref<engine::SceneObject> Subtitle;           // the box holding both lines
  engine::Ref<engine::SceneObject> PlayerTextGB;       // the player's line
  engine::Ref<engine::Text> PlayerText;
  engine::Ref<engine::SceneObject> InkyTextGameobject; // the cashier's line
  engine::Ref<engine::Text> InkyText;
  engine::Ref<engine::SceneObject> SitDownCollider;    // the seat's trigger volume

  bool IsClose = false;       // the player stands in the counter's volume
  bool IsDone = false;        // a conversation has begun; the seat clears it
  int SpeackN = 0;            // the stage
  int subN = 0;               // step of the conversation, 0 when idle
  bool PlayerCanSit = false;  // the seat may be used
  bool lineShown = false;     // the step's line (or list) is on screen

  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  // The player picked the burger in the order list: step 3 comes next.
  void ClawdyPattySelected();

 protected:
  // The end of the first frame: the hint, the box, both lines and the seat's
  // volume hide, and the counter waits for its first stage.
  void reset_talk();
  // The use gesture in the volume of an unused counter begins the current
  // stage's talk: the hint and the counter highlight go, walking stops, and
  // step 1 shows next. True when it began.
  bool begin_talk(bool use);
  // The steps 1 to `last` of this frame, in order, so that dismissing step
  // k shows step k + 1 in the same frame.
  void run_talk(bool use, int last);
  // Shows step k of the current stage (nothing where the stage has none).
  virtual void show_step(int k) = 0;

  // The speaker's line (dismissable 0.4 s later); the counter is used and
  // the step's line up.
  void show_line(Speaker who, const std::string& text);
  // Ends a stage: the box and both lines hide, the counter stays used, and
  // no step runs until the next begins.
  void close_talk();

 private:
  TwoLineSubtitle subtitle() const;
};

}  // namespace story
