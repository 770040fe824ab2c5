#pragma once
// The state every enemy of the chapter game keeps (the grandparents and the
// dog), and its registration. States 2 to 4 of `state` are those of every
// enemy (Enemy); each numbers its own others and gives its own attack time
// and sight angle.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"

namespace chapter {

struct EnemyState {
  EnemyState(float attack_seconds, float sight_angle) : attackTime(attack_seconds), sightAngle(sight_angle) {}

  engine::Ref<engine::SceneObject> player;       // "FPSController"
  engine::Ref<engine::SceneObject> catchCamera;  // the enemy's own catch camera
  engine::Ref<engine::AudioSource> footsteps;    // on the enemy's own object
  engine::Vec3 catchCameraPosition{};            // the catch camera's local placement on the first frame
  engine::Vec3 catchCameraAngles{};
  engine::Vec3 homePosition{};                   // where it is put back after a catch
  engine::Ref<engine::NavAgent> agent;
  std::string currentAnimation;                  // the animation bool now set
  int state = 0;
  int adRequested = 0;                           // the interstitial of this catch was requested
  float searchTime = 0;
  float stunTime = 0;
  float standstillTime = 0;
  float attackTime;
  float catchTime = 4;
  float lostSightTime = 0;
  std::string activeScene;                       // the scene active on the first frame
  float sightAngle;
};

// Registers the fields of EnemyState as readable state of the enemy class
// that `d` describes.
template <class D>
void describe_enemy_state(D& d) {
  d.NS_STATE(player)
      .NS_STATE(catchCamera)
      .NS_STATE(footsteps)
      .NS_STATE(catchCameraPosition)
      .NS_STATE(catchCameraAngles)
      .NS_STATE(homePosition)
      .NS_STATE(agent)
      .NS_STATE(currentAnimation)
      .NS_STATE(state)
      .NS_STATE(adRequested)
      .NS_STATE(searchTime)
      .NS_STATE(stunTime)
      .NS_STATE(standstillTime)
      .NS_STATE(attackTime)
      .NS_STATE(catchTime)
      .NS_STATE(lostSightTime)
      .NS_STATE(activeScene)
      .NS_STATE(sightAngle);
}

}  // namespace chapter
