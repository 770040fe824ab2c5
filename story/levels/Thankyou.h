#pragma once
// The freed villain's trigger. Switched on a second after the villain's
// lock breaks, it marks him free (NibbetIsFree, read by the all-done door).
// The use gesture in its volume starts the first conversation (the villain
// thanks the player), which ends with the villain following the player and
// this trigger hidden. The vault keypad re-arms it (IsDone := false,
// SpeackN := 2) for the second conversation. Lines follow the subtitle
// mechanism: each stays until the use gesture dismisses it, at the
// earliest 0.4 s after it showed.
//
// The use hint and the subtitle box are the talk parts of the warehouses
// (TalkParts); the dismissing is that of every talk (SubtitleTalk).
#include <string>

#include "engine/core/Registry.h"
#include "story/levels/SubtitleTalk.h"
#include "story/levels/TalkParts.h"

class Thankyou : public story::SubtitleTalk, public story::TalkParts {
 public:
  std::string Text01, Text02, Text03, Text04, Text05, Text06;
  engine::Ref<engine::SceneObject> OldNibbetTrigger;  // the villain's earlier trigger
  engine::Ref<engine::SceneObject> Nibbet;            // the villain where he was freed
  engine::Ref<engine::SceneObject> FollowingNibbet;   // the villain who follows the player
  engine::Ref<engine::SceneObject> ThankYouTrigger;   // this trigger's volume object

  bool IsInside = false;
  bool IsDone = false;      // the current conversation has begun
  bool lineShown = false;
  int dialogueStep = 0;     // 0 idle, 1 to 4
  int SpeackN = 1;          // the conversation that comes next
  bool NibbetIsFree = false;

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<Thankyou>& d);

 private:
  // Shows step k of the current conversation.
  void show_step(int k);
  void line(bool byPlayer, const std::string& text);
  void end_conversation();
};
