#pragma once
// The stun gun's fire button: a shot spends a charge and sends a "bullet"
// from the muzzle along the view; with no charge left it says so. Nothing
// happens while the player hides.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

class IcoShoot : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void Shoot();

  static void describe(engine::Describe<IcoShoot>& d);

  static constexpr float k_shot_force = 1300;
  engine::Ref<engine::SceneObject> viewCamera;  // "FirstPersonCharacter"
  engine::Ref<engine::SceneObject> muzzle;      // "BulletPos"

 private:
  void find_view();
};
