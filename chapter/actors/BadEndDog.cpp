/*
 * Runs each dog of the ending as a small state machine kept in `called`, which only goes up.
 * on_frame() answers the call once by giving the agent its destination, then hands every frame to
 * after_call(), which is empty in the base class and in chapter1dog2 runs down two timers one
 * after the other.
 */
#include "chapter/actors/BadEndDog.h"

#include "chapter/actors/DogAnimation.h"
#include "chapter/state/VariblesGlobal.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace chapter {

namespace {
constexpr int k_sent = 2;
constexpr int k_attacking = 3;
constexpr int k_finished = 4;
constexpr float k_leap_speed = 11;
}  // namespace

void BadEndDog::set_animation(const char* name) {
  set_dog_animation(animator_.get(), footsteps_.get(), currentAnimation, name);
}

void BadEndDog::on_first_frame() {
  agent = object().get<engine::NavAgent>();
  animator_ = object().get_in_children<engine::Animator>(true);
  footsteps_ = object().get<engine::AudioSource>();
  if (agent) agent->speed = speed_;
  set_animation(k_dog_walking2);
}

void BadEndDog::on_frame() {
  if (VariblesGlobal::BadEndDog1 == 1 && called == 0) {
    // Set before the lookup, so a scene without the grandfather logs its error once and not every
    // frame.
    called = k_sent;
    if (engine::SceneObject* grandpa = engine().find("GrandPa1")) {
      if (agent) agent->set_destination(grandpa->position());
    } else {
      log().error(object().name() + ": no object \"GrandPa1\" to run to");
    }
  }
  after_call();
}

}  // namespace chapter

void chapter1dog2::describe(engine::Describe<chapter1dog2>& d) {
  describe_common(d);
  d.NS_FIELD(runTime)
      .NS_FIELD(biteTime)
      .looks_up("Canvas")
      .spawns("sound/soundDogAttack")
      .spawns("soundHuman/SoundDeathMe")
      .spawns("UI/PanelDeath");
}

// Called every frame, even while `called` is still 0, so the work hangs on that value. One call
// passes at most one stage: biteTime starts to fall the frame after the leap, and k_finished
// matches no branch, so the death panel is spawned once.
void chapter1dog2::after_call() {
  if (called == chapter::k_sent) {
    runTime -= time().delta;
    if (runTime <= 0) {
      called = chapter::k_attacking;
      if (agent) agent->speed = chapter::k_leap_speed;
      set_animation(chapter::k_dog_attacking);
      chapter::spawn_sound(engine(), "sound/soundDogAttack", object().position());
    }
  } else if (called == chapter::k_attacking) {
    biteTime -= time().delta;
    if (biteTime <= 0) {
      called = chapter::k_finished;
      engine().spawn("soundHuman/SoundDeathMe");
      chapter::spawn_on_canvas(engine(), "UI/PanelDeath", "mPanelDead");
    }
  }
}
