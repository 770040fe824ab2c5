/*
 * Turns one requested name into the figure's bools and the footsteps' volume, with the caller's
 * `current` as the memory of the last request.
 */
#include "chapter/actors/DogAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"

namespace chapter {

void set_dog_animation(engine::Animator* animator, engine::AudioSource* footsteps, std::string& current,
                       const char* name) {
  if (current == name) return;
  // Stored even when `animator` is null, so asking for the same name again later does nothing.
  current = name;
  if (animator) {
    for (const char* b : {k_dog_idle, k_dog_walking, k_dog_walking2, k_dog_attacking, k_dog_eat})
      animator->set_bool(b, current == b);
    // The figure's own bool for lying stunned, where it has one.
    if (animator->parameter(k_dog_stunned)) animator->set_bool(k_dog_stunned, current == k_dog_stunned);
  }
  const bool moving = current == k_dog_walking || current == k_dog_walking2;
  if (footsteps) footsteps->set_volume(moving ? 1.0f : 0.0f);
}

}  // namespace chapter
