#pragma once
// Advances the animators of the scene each frame, on scaled time (a time
// scale of 0 holds every clip).
#include "engine/core/System.h"
#include "engine/scene/ComponentList.h"

namespace engine {

class Animator;

class AnimationSystem : public System {
 public:
  void add(Animator& a) { animators_.add(&a); }
  void remove(Animator& a) { animators_.remove(&a); }
  std::size_t count() const { return animators_.size(); }

  void update_phase(Engine& engine, float dt) override;

 private:
  ComponentList<Animator> animators_;
};

}  // namespace engine
