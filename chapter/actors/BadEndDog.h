#pragma once
// The dogs of the grandfather's bad ending: each trots about until the
// ending calls them (BadEndDog1 becomes 1), then runs to the grandfather
// "GrandPa1". chapter1dog2 goes on: 5 s later it leaps at the player and,
// 0.7 s after that, finishes him (the death panel).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace chapter {

class BadEndDog : public engine::Behaviour {
 public:
  engine::Ref<engine::NavAgent> agent;
  std::string currentAnimation;
  int called = 0;  // 0 until sent to the grandfather, then 2 (chapter1dog2: 3 attacking, 4 done)

  void on_first_frame() override;
  void on_frame() override;

  template <class D>
  static void describe_common(D& d) {
    d.NS_STATE(agent).NS_STATE(currentAnimation).NS_STATE(called).looks_up("GrandPa1");
  }

 protected:
  explicit BadEndDog(float speed) : speed_(speed) {}
  void set_animation(const char* name);
  // Runs every frame after the call has been answered.
  virtual void after_call() {}

 private:
  float speed_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::AudioSource> footsteps_;
};

}  // namespace chapter

class chapter1dog1 : public chapter::BadEndDog {
 public:
  chapter1dog1() : BadEndDog(1) {}
  static void describe(engine::Describe<chapter1dog1>& d) { describe_common(d); }
};

class chapter1dog3 : public chapter::BadEndDog {
 public:
  chapter1dog3() : BadEndDog(1) {}
  static void describe(engine::Describe<chapter1dog3>& d) { describe_common(d); }
};

class chapter1dog2 : public chapter::BadEndDog {
 public:
  float runTime = 5;
  float biteTime = 0.7f;

  chapter1dog2() : BadEndDog(1.5f) {}
  static void describe(engine::Describe<chapter1dog2>& d);

 protected:
  void after_call() override;
};
