#pragma once
// A grandparent's figure in a bad ending: it turns smoothly towards the
// player (a tenth of the way a frame, at its own height) and plays what its
// class-wide Action, written by the ending's camera, tells it to.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace chapter {

class BadEndFigure : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Player;  // set in the scene
  std::string currentAnimation;

  template <class D>
  static void describe_common(D& d) {
    d.NS_FIELD(Player).required().NS_STATE(currentAnimation);
  }

 protected:
  bool removed_ = false;  // this version is not the one being played
  void turn_to_player();
  void play(const char* name);

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace chapter
