#pragma once
// A way out that stays shut: the use gesture at it (in its volume, a
// collider3ExitingDoor) plays the locked sound and the player says Text01,
// which he can close with the use gesture 0.4 s later. The line is shown
// once per scene load.
//
// The line's dismissing is that of every talk (SubtitleTalk).
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "story/levels/SubtitleTalk.h"

class collider3ExitingDoor;

class exitingTheWearhouse : public story::SubtitleTalk {
 public:
  std::string Text01;
  engine::Ref<engine::SceneObject> E;             // the use hint
  engine::Ref<engine::SceneObject> PlayerTextGB;
  engine::Ref<engine::SceneObject> OtherTextGB;
  engine::Ref<engine::Text> PlayerText;
  engine::Ref<engine::SceneObject> Subtitle;
  int subN = 0;            // 1 while the line runs
  bool lineShown = false;
  bool IsDone = false;     // the door has answered; its volume clears it when the player leaves
  engine::Ref<engine::AudioSource> LockedDoorSound;
  engine::Ref<collider3ExitingDoor> _Collider1;  // the volume at the door

  void on_frame() override;

  static void describe(engine::Describe<exitingTheWearhouse>& d);
};
