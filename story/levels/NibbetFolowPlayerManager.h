#pragma once
// The freed villain walking after the player on his navigation agent, with
// his walk animation on while he still has ground to cover.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

class NibbetFolowPlayerManager : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::NavAgent> Nibbet;
  engine::Ref<engine::Animator> NibbetAnim;       // bool "walk"
  engine::Ref<engine::SceneObject> NibbetAnimated;

  void on_first_frame() override;
  void on_frame() override;

  static void describe(engine::Describe<NibbetFolowPlayerManager>& d);
};
