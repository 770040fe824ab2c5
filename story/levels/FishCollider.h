#pragma once
// The talking fish tank: while the player stands in front of it the fish
// goes wild and its line is on screen; stepping away calms it and hides the
// line at once. Walking is never frozen.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Text;
}

class FishCollider : public engine::Behaviour {
 public:
  std::string Text01;                              // the fish's line
  engine::Ref<engine::SceneObject> RelaxedFish;
  engine::Ref<engine::SceneObject> CrazyFish;
  engine::Ref<engine::SceneObject> Subtitle;
  engine::Ref<engine::SceneObject> TextGameobject;  // the fish's subtitle line
  engine::Ref<engine::SceneObject> SpaceToSkip;     // the skip hint, hidden while the fish talks
  engine::Ref<engine::Text> FishText;

  void on_first_frame() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  static void describe(engine::Describe<FishCollider>& d);
};
