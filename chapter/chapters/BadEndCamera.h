#pragma once
// The player's point of view in a bad ending of Hard mode: a fixed list of
// thirteen timed steps. Every frame the current step's time is counted down
// by the frame time; below 0 the next step begins, and after step 12 the
// list is done. The derived class moves the view and its look target by
// the step, and plays the ending's sounds and pushes once each.
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace chapter {

class BadEndCamera : public engine::Behaviour {
 public:
  static constexpr int k_last_step = 12;

  engine::Vec3 bodyPosition{};
  engine::Vec3 lookPosition{};
  engine::Ref<engine::SceneObject> lookTarget;
  engine::Ref<engine::AudioSource> voice;
  std::vector<float> stepTimes;  // 13 seconds
  float carryTime = 17.5f;       // how long the grandparent carries the player
  int step = 0;
  // One-shot flags of the steps that act once.
  bool droppedDone = false, bodyRemovedDone = false, whistleDone = false, kickDone = false, endDone = false;

  template <class D>
  static void describe_common(D& d) {
    d.NS_FIELD(stepTimes)
        .NS_FIELD(carryTime)
        .NS_STATE(bodyPosition)
        .NS_STATE(lookPosition)
        .NS_STATE(lookTarget)
        .NS_STATE(voice)
        .NS_STATE(step)
        .NS_STATE(droppedDone)
        .NS_STATE(bodyRemovedDone)
        .NS_STATE(whistleDone)
        .NS_STATE(kickDone)
        .NS_STATE(endDone);
  }

 protected:
  bool removed_ = false;  // this version is not the one being played
  // Unless BadEndNumber is `number`, removes the view (this is the other
  // grandparent's ending) and answers false.
  bool plays_ending(int number);
  // Takes the view's own placement, the look target and the voice.
  void take_up(const char* look_target);
  // Counts the current step down; moves on when its time is spent.
  void advance_steps();
  void place_look_target();
  // Gives the view a rigid body and pushes it (the player falls).
  void push(engine::Vec3 force);
  void remove_body();
};

}  // namespace chapter
