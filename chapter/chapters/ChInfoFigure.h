#pragma once
// A character on the character screen's turntable: it turns at 40 degrees a
// second about the vertical axis and plays its walk. Its catch camera is
// switched off; each time it is shown again its walk starts over. The turn
// does not advance while it is hidden, so it goes on from where it stopped.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace chapter {

class ChInfoFigure : public engine::Behaviour {
 public:
  // Registered as state: the screen finds them itself.
  engine::Ref<engine::SceneObject> catchCamera;
  engine::Ref<engine::AudioSource> footsteps;
  std::string currentAnimation;
  float turn = 0;

  static constexpr float k_degrees_per_second = 40;

  void on_first_frame() override;
  void on_enable() override;
  void on_frame() override;

  template <class D>
  static void describe_common(D& d) {
    d.NS_STATE(catchCamera).NS_STATE(footsteps).NS_STATE(currentAnimation).NS_STATE(turn);
  }

 protected:
  struct Traits {
    const char* catch_camera;  // "CameraGrandMA", ...
    const char* walk;          // the animation bool of its walk
    bool dog;                  // the dog's bools, its log line, its sound left as it is
  };
  explicit ChInfoFigure(const Traits& traits) : traits_(traits) {}

 private:
  void play(const char* name);
  Traits traits_;
  engine::Ref<engine::Animator> animator_;
};

}  // namespace chapter
