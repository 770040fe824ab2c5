#pragma once
// The sequencer of the Grumbald cut-scene: its animation calls FadeIn at the
// end, which fades the screen and loads "AnimationChaseScene 1" 1.3 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

class GrumbaldAnimationManager : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> FadeInGB;  // the fade-in screen

  // Shows the fade and schedules GoNextScene after 1.3 s (every call does).
  void FadeIn();
  // Loads "AnimationChaseScene 1".
  void GoNextScene();

  static void describe(engine::Describe<GrumbaldAnimationManager>& d) {
    d.NS_FIELD(FadeInGB).required()
        .NS_OP(FadeIn)
        .NS_OP(GoNextScene)
        .loads("AnimationChaseScene 1");
  }
};
