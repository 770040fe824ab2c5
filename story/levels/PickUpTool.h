#pragma once
// The tool that frees the caged villain: the use gesture in its volume takes
// it (the tool leaves the world and shows in the player's hand, with the
// player's line, walking frozen until the next gesture) and, once the cage
// has used it, puts it back where it lay.
//
// IsDone blocks the volume after each take or put-back. The cage
// (TriggerNibbet) clears it once the lock is broken, so the tool can be put
// back; after the put-back nothing clears it again and the volume stays
// inert. Taking the tool clears the cage's own IsDone, arming it for the
// freeing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class TriggerNibbet;

class PickUpTool : public engine::Behaviour {
 public:
  std::string Text01;                                  // the player's line on taking the tool
  engine::Ref<TriggerNibbet> _TriggerNibbet;           // the cage, where the tool is used
  engine::Ref<engine::AudioSource> PickUpSound;        // taking and putting back
  engine::Ref<engine::SceneObject> ToolOnPlayerHand;   // the tool as held
  engine::Ref<engine::SceneObject> Tool;               // the tool lying in the world
  engine::Ref<engine::SceneObject> E;                  // the use hint
  engine::Ref<engine::SceneObject> Subtitle;
  engine::Ref<engine::Text> PlayerText;
  engine::Ref<engine::SceneObject> PlayerTextGB;
  engine::Ref<engine::SceneObject> InkyTextGB;

  bool IsInside = false;  // the player stands in the volume
  bool IsDone = false;    // the current take or put-back has happened
  bool HasTool = false;   // the player carries the tool

  void on_first_frame() override;
  void on_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<PickUpTool>& d);
};
