#pragma once
// The caged small villain (Nibbet). The use gesture in his volume without
// the tool plays his conversation once (seven lines, the player frozen
// meanwhile); after it, visits without the tool do nothing. Once the
// player carries the tool (picking it up re-arms this trigger), the use
// gesture breaks the lock at once, without a line: the cage opens, the
// freed villain appears, the tool may be put back, and a second later his
// thanks (Thankyou) switches on. A player who already carries the tool on
// his first visit frees him the same way.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class AudioSource;
class Text;
}  // namespace engine

class PickUpTool;

class TriggerNibbet : public engine::Behaviour {
 public:
  std::string Text01, Text02, Text03, Text04, Text05, Text06, Text07;
  engine::Ref<PickUpTool> _PickUpTool;
  engine::Ref<engine::SceneObject> Thankyou;      // the villain's thanks
  engine::Ref<engine::SceneObject> NormalNibbet;  // in the cage
  engine::Ref<engine::SceneObject> AnimNibbet;    // freed
  engine::Ref<engine::SceneObject> oldLock;
  engine::Ref<engine::SceneObject> oldDoor;
  engine::Ref<engine::SceneObject> newLock;
  engine::Ref<engine::SceneObject> newDoor;
  engine::Ref<engine::AudioSource> ShatterSound;
  engine::Ref<engine::Animator> ToolAnimation;    // the tool in the hand; bool "Hit"
  engine::Ref<engine::SceneObject> E;
  engine::Ref<engine::SceneObject> Subtitle;
  engine::Ref<engine::Text> PlayerText;
  engine::Ref<engine::SceneObject> PlayerTextGB;
  engine::Ref<engine::Text> InkyText;
  engine::Ref<engine::SceneObject> InkyTextGB;

  bool IsInside = false;
  bool IsDone = false;     // used up; picking up the tool clears it
  bool lineShown = false;
  int dialogueStep = 0;    // 0 idle, 1 to 8
  bool canSkip = false;
  int visitPhase = 1;      // 2 once the conversation has been heard

  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void YouCanSkip();
  void YouCanNotSkip();
  void SetAnimOff();
  void TThankYou();

  static void describe(engine::Describe<TriggerNibbet>& d);

 private:
  bool has_tool() const;
  void free_villain();
  void line(bool byPlayer, const std::string& text);
};
