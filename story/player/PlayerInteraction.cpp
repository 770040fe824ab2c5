/*
 * Each frame turns one ray cast into prompt state and, on a pointer release, a call to Interact().
 * The physics system is looked up once in on_create(), and on_frame() works from that cached
 * pointer.
 */
#include "story/player/PlayerInteraction.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHit.h"
#include "engine/ui/Text.h"
#include "story/player/IInteractable.h"

void PlayerInteraction::describe(engine::Describe<PlayerInteraction>& d) {
  d.NS_FIELD(mainCam)
      .NS_FIELD(interactionDistance)
      .NS_FIELD(interactionUI)
      .NS_FIELD(interactionText);
}

void PlayerInteraction::on_create() { physics_ = engine().system<engine::PhysicsWorld>(); }

void PlayerInteraction::on_frame() {
  IInteractable* target = nullptr;
  if (mainCam && physics_) {
    engine::RayHit hit;
    // An object without IInteractable leaves target null, just like a miss, so the prompt hides in
    // both cases.
    if (physics_->raycast_viewport(*mainCam, {0.5f, 0.5f, 0}, &hit, interactionDistance))
      target = hit.object->get<IInteractable>();
  } else if (!reported_) {
    // Set before logging, so a missing camera or physics world is reported once, not every frame.
    reported_ = true;
    log().error("PlayerInteraction on " + object().path() +
                (mainCam ? ": the run has no physics world" : ": mainCam is not set") + "; no prompt is shown");
  }

  if (target) {
    if (interactionText) interactionText->set_text(target->GetDescription());
    // The description was read before this use, so a change made by Interact() reaches the text on
    // the next frame at the earliest.
    if (input().pointer_released()) target->Interact();
    if (interactionUI) interactionUI->set_active(true);
  } else if (interactionUI) {
    interactionUI->set_active(false);
  }
}
