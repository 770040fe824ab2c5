/*
 * Turns a press into a shot: checks that the player may fire, spends a charge, updates the
 * counter, then launches the bullet and plays the sound. The camera gives the direction and the
 * muzzle the starting point, both looked up by name and kept for later shots.
 */
#include "chapter/ui/IcoShoot.h"

#include "chapter/state/VariblesGlobal.h"
#include "chapter/state/VariblesGlobalText.h"
#include "chapter/ui/Labels.h"
#include "chapter/ui/ShowInfoBox.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

void IcoShoot::describe(engine::Describe<IcoShoot>& d) {
  d.NS_STATE(viewCamera)
      .NS_STATE(muzzle)
      .NS_OP(Shoot)
      .looks_up("FirstPersonCharacter")
      .looks_up("BulletPos")
      .spawns("bullet")
      .spawns("Sound/electricsound")
      .spawns(chapter::k_infobox_template);
}

void IcoShoot::on_first_frame() {
  viewCamera = engine().find_including_inactive("FirstPersonCharacter");
  muzzle = engine().find_including_inactive("BulletPos");
}

// Repeats both lookups while either is missing.
void IcoShoot::find_view() {
  // The icon starts hidden; a shot can come before its first frame has run.
  if (!viewCamera || !muzzle) on_first_frame();
}

void IcoShoot::Shoot() {
  // Tested before the charges, so a hiding player does not get the empty message either.
  if (VariblesGlobal::PlayerHide == 1) return;
  if (VariblesGlobal::Ammo <= 0) {
    chapter::ShowInfoBox(engine(), VariblesGlobalText::Text1);
    return;
  }
  --VariblesGlobal::Ammo;
  find_view();
  chapter::set_label(engine(), "IcoBulletText", chapter::decimal(VariblesGlobal::Ammo));
  if (muzzle && viewCamera) {
    if (engine::SceneObject* shot = engine().spawn("bullet")) {
      // The bullet is placed before it is pushed, so it sets off from the muzzle.
      shot->set_position(muzzle->position());
      if (auto* body = shot->get<engine::RigidBody>())
        body->add_force(viewCamera->forward() * k_shot_force);
      else
        log().error("the template \"bullet\" has no rigid body to push");
    }
  } else {
    // The charge is already spent here, and the sound below still plays.
    log().error("IcoShoot: no \"FirstPersonCharacter\" or \"BulletPos\" to shoot from");
  }
  chapter::spawn_sound(engine(), "Sound/electricsound", object().position());
}
