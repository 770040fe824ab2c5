#pragma once
// A button that is an object in the world (a switch on a wall, a key on a
// machine): the pointer over its collider pushes it in a little and plays a
// hover sound; a release over it plays the click and, when the object is the
// first thing the view's ray meets at the pointer, runs its click actions.
// Moving the pointer off pops it back out.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/ui/UIBinding.h"

namespace engine {
class AudioSource;
}

class Button3D : public engine::Behaviour {
 public:
  std::vector<engine::UIBinding> clickEvent;  // the actions of a click
  engine::Ref<engine::AudioSource> ClickSound;
  engine::Ref<engine::AudioSource> MouseOverSound;

  engine::Ref<engine::SceneObject> button;  // the object that moves: its own
  bool hovered = false;

  void on_create() override;
  void on_first_frame() override;
  void on_pointer_over() override;
  void on_pointer_exit() override;

  static void describe(engine::Describe<Button3D>& d);
};
