#pragma once
// The caged small villain (Nibbet). The use gesture in his volume without
// the tool plays his conversation once (seven lines, the player frozen
// meanwhile); after it, visits without the tool do nothing. Once the
// player carries the tool (picking it up re-arms this trigger), the use
// gesture breaks the lock at once, without a line: the cage opens, the
// freed villain appears, the tool may be put back, and a second later his
// thanks (Thankyou) switches on. A player who already carries the tool on
// his first visit frees him the same way.
//
// The use hint and the subtitle box are the talk parts of the warehouses
// (TalkParts); the dismissing is that of every talk (SubtitleTalk).
#include <string>

#include "engine/core/Registry.h"
#include "story/levels/SubtitleTalk.h"
#include "story/levels/TalkParts.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class PickUpTool;

class TriggerNibbet : public story::SubtitleTalk, public story::TalkParts {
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

  bool IsInside = false;
  bool IsDone = false;     // used up; picking up the tool clears it
  bool lineShown = false;
  int dialogueStep = 0;    // 0 idle, 1 to 8
  int visitPhase = 1;      // 2 once the conversation has been heard

  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void SetAnimOff();
  void TThankYou();

  static void describe(engine::Describe<TriggerNibbet>& d);

 private:
  bool has_tool() const;
  void free_villain();
  void line(bool byPlayer, const std::string& text);
};
