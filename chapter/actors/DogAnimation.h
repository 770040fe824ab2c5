#pragma once
// The dog figure's animation bools, shared by the dog of the play level and
// the dogs of the grandfather's bad ending.
#include <string>

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace chapter {

inline constexpr const char* k_dog_idle = "isIdle";
inline constexpr const char* k_dog_walking = "isWalking";    // the run
inline constexpr const char* k_dog_walking2 = "isWalking2";  // the trot
inline constexpr const char* k_dog_attacking = "isAttacking";
inline constexpr const char* k_dog_eat = "isEat";
// Not one of the five: the request made while stunned. A figure that
// declares a bool of this name lies down while it is set.
inline constexpr const char* k_dog_stunned = "die";

// Sets the bool `name` and clears the other four, unless `name` is already
// `current`; a name that is none of the five ("walk", "die") leaves all five
// false. The footsteps sound while it runs or trots.
void set_dog_animation(engine::Animator* animator, engine::AudioSource* footsteps, std::string& current,
                       const char* name);

}  // namespace chapter
