/*
 * Turns input into one movement of the character mover per frame, along with look, head bob,
 * footsteps and interaction. The handlers pass data through members: movement input writes the
 * horizontal part of moveVelocity, the jump its vertical part, and ApplyFinalMovements adds
 * gravity and spends the result. on_create finds the camera, mover and physics world, and ready()
 * guards the frame, so the handlers use them without null tests. Focus is kept between frames, and
 * a destroyed Interactable removes itself through forget.
 */
#include "story/player/FirstPersonController.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHit.h"
#include "story/player/AppConstants.h"
#include "story/player/Interactable.h"

using engine::Vec3;

void FirstPersonController::describe(engine::Describe<FirstPersonController>& d) {
  using F = FirstPersonController;
  d.NS_FIELD(canRun)
      .NS_FIELD(canJump)
      .NS_FIELD(canCrouch)
      .NS_FIELD(canUseHeadBob)
      .NS_FIELD(canInteract)
      .NS_FIELD(runKey)
      .NS_FIELD(jumpKey)
      .NS_FIELD(crouchKey)
      .NS_FIELD(interactKey)
      .NS_FIELD(walkSpeed)
      .NS_FIELD(runSpeed)
      .NS_FIELD(crouchSpeed)
      .NS_FIELD(lookSpeedX)
      .NS_FIELD(lookSpeedY)
      .NS_FIELD(upperLookLimit)
      .NS_FIELD(lowerLookLimit)
      .NS_FIELD(jumpForce)
      .NS_FIELD(gravity)
      .NS_FIELD(crouchHeight)
      .NS_FIELD(standingHeight)
      .NS_FIELD(timeToCrouch)
      .NS_FIELD(crouchingCenter)
      .NS_FIELD(standingCenter)
      .NS_FIELD(walkBobSpeed)
      .NS_FIELD(walkBobAmount)
      .NS_FIELD(runBobSpeed)
      .NS_FIELD(runBobAmount)
      .NS_FIELD(crouchBobSpeed)
      .NS_FIELD(crouchBobAmount)
      .NS_FIELD(walkAudioSource)
      .NS_FIELD(runAudioSource)
      .NS_FIELD(crouchAudioSource)
      .NS_FIELD(jumpAudioSource)
      .NS_FIELD(interactionRayPoint)
      .NS_FIELD(interactionDistance)
      .NS_FIELD(interactionLayer)
      .NS_FIELD(playerCameraHolder).required()
      .NS_FIELD(joy).required()
      .NS_FIELD(noConnectionNotice).required()
      .field_fn<bool>("CanMove", [](F& f, const bool& v) { f.canMove_ = v; },
                      [](const F& f) { return f.canMove_; }, false)
      .NS_STATE(moveVelocity)
      .NS_STATE(inputVelocity)
      .NS_STATE(pitchAngle)
      .NS_STATE(isCrouched)
      .NS_STATE(crouchTransitionActive)
      .NS_STATE(cameraRestHeight)
      .NS_STATE(bobTimer)
      .NS_STATE(focusedInteractable)
      .NS_STATE(lastHitObject)
      .NS_STATE(playerCamera)
      .NS_STATE(characterMover)
      .NS_RECORD(SpeedM)
      .NS_RECORD(CamSpeedM);
}

// Reads the key anew on each call. Callers test isCrouched first, so crouching outranks running.
bool FirstPersonController::isRunning() const { return canRun && input().key(runKey); }

void FirstPersonController::on_create() {
  SpeedM = 1;
  // The camera on the player's own object; scenes usually put it on the
  // camera holder, which pitches and bobs it.
  playerCamera = object().get<engine::Camera>();
  if (!playerCamera) playerCamera = object().get_in_children<engine::Camera>(true);
  characterMover = object().get<engine::CharacterMover>();
  // This is the height the head bob swings around, so it is read before any bob has moved the
  // holder.
  if (playerCameraHolder) cameraRestHeight = playerCameraHolder->local_position().y;
  physics_ = engine().system<engine::PhysicsWorld>();
}

bool FirstPersonController::ready() const {
  // The audio sources are left out because they are optional and tested where they are played.
  return playerCameraHolder && joy && noConnectionNotice && playerCamera && characterMover && physics_;
}

void FirstPersonController::on_frame() {
  if (!ready()) {
    // Without these the frame's work cannot be done; say so once.
    if (!reported_) {
      reported_ = true;
      std::string missing;
      // Puts a comma before each entry but the first: without joy and a camera the text is "joy is
      // not set, the object carries no camera".
      auto add = [&missing](bool absent, const char* what) {
        if (absent) missing += (missing.empty() ? "" : ", ") + std::string(what);
      };
      add(!playerCameraHolder, "playerCameraHolder is not set");
      add(!joy, "joy is not set");
      add(!noConnectionNotice, "noConnectionNotice is not set");
      add(!playerCamera, "the object carries no camera");
      add(!characterMover, "the object carries no character mover");
      add(!physics_, "the run has no physics world");
      log().error("FirstPersonController on " + object().path() + " does nothing: " + missing);
    }
    return;
  }

  noConnectionNotice->set_active(!device().online);
  joy->set_active(SpeedM != 0);
  // Returning here skips ApplyFinalMovements too, so gravity pauses and moveVelocity keeps its
  // values until canMove_ is true again.
  if (!canMove_) return;

  HandleMovementInput();
  // The look runs twice a frame, each time reading the axes again.
  HandleMouseLook();
  HandleMouseLook();
  if (canJump) HandleJump();
  if (canCrouch) HandleCrouch();
  if (canUseHeadBob) HandleHeadBob();
  if (canInteract) {
    HandleInteractionCheck();
    HandleInteractionInput();
  }
  // Runs last so that a jump or a change of direction made above takes effect in the same frame.
  ApplyFinalMovements();
}

void FirstPersonController::on_disable() {
  // A deactivated object's sequences stop; a crouch transition cut short
  // must not leave crouching locked for good. The mover keeps the size it
  // had reached and the next transition starts from there. When only the
  // behaviour is switched off, its object stays active and the transition
  // runs on, so it keeps blocking a second one.
  if (!object().active_in_hierarchy()) crouchTransitionActive = false;
}

// Called by Interactable::on_destroy. No OnBlur is sent, and with lastHitObject empty the next
// check treats whatever it hits as a first hit.
void FirstPersonController::forget(Interactable& gone) {
  if (focusedInteractable == &gone) focusedInteractable = nullptr;
  if (lastHitObject == &gone.object()) {
    lastHitObject = nullptr;
    lastHitId_ = 0;
  }
}

void FirstPersonController::HandleMovementInput() {
  const bool running = isRunning();
  float speed = isCrouched ? crouchSpeed : (running ? runSpeed : walkSpeed);
  inputVelocity = {speed * input().axis("Vertical") * SpeedM, speed * input().axis("Horizontal") * SpeedM};
  Vec3 flat = object().forward() * inputVelocity.x + object().right() * inputVelocity.y;
  // Only x and z are replaced; y carries the jump and fall speed from frame to frame.
  moveVelocity.x = flat.x;
  moveVelocity.z = flat.z;
  HandleFootsteps();
}

void FirstPersonController::HandleFootsteps() {
  engine::AudioSource* current;
  engine::AudioSource* other1;
  engine::AudioSource* other2;
  if (isCrouched) {
    current = crouchAudioSource, other1 = walkAudioSource, other2 = runAudioSource;
  } else if (isRunning()) {
    current = runAudioSource, other1 = walkAudioSource, other2 = crouchAudioSource;
  } else {
    current = walkAudioSource, other1 = runAudioSource, other2 = crouchAudioSource;
  }
  // The other two stop before the current one starts, so going from walk to run swaps the sounds
  // within one frame.
  if (other1 && other1->playing()) other1->stop();
  if (other2 && other2->playing()) other2->stop();
  const float m = inputVelocity.length();
  // The playing() test keeps the sound from restarting on each frame of a walk.
  if (m > 0.01f && current && !current->playing()) current->play();
  if (m < 0.01f)
    for (engine::AudioSource* s : {walkAudioSource.get(), runAudioSource.get(), crouchAudioSource.get()})
      if (s && s->playing()) s->stop();
}

void FirstPersonController::HandleMouseLook() {
  const float dt = time().delta;
  // Positive pitch looks down, hence the subtraction. With an axis value of 1, lookSpeedY 0.1,
  // CamSpeedM 1 and a 0.02 s frame, one call turns 0.1 * 0.02 * 100 = 0.2 degrees.
  pitchAngle -= input().axis("Mouse Y") * lookSpeedY * dt * 100 * CamSpeedM;
  pitchAngle = engine::clamp(pitchAngle, -upperLookLimit, lowerLookLimit);
  // Pitch turns only the camera holder while yaw turns the whole object, so looking up or down
  // does not tilt the walking direction.
  playerCameraHolder->set_local_rotation(engine::Quat::axis_angle(Vec3::right(), pitchAngle));
  const float yaw = input().axis("Mouse X") * lookSpeedX * dt * 100 * CamSpeedM;
  object().set_rotation(object().rotation() * engine::Quat::axis_angle(Vec3::up(), yaw));
}

void FirstPersonController::HandleJump() {
  if (input().key_pressed(jumpKey) && characterMover->grounded()) {
    // Replaces the vertical speed instead of adding to it. With jumpForce 8 and gravity 30 the
    // rise lasts about 8 / 30 = 0.27 s and reaches roughly 1.07 units.
    moveVelocity.y = jumpForce;
    if (jumpAudioSource) jumpAudioSource->play();
  }
}

void FirstPersonController::HandleCrouch() {
  if (input().key_pressed(crouchKey) && !crouchTransitionActive && characterMover->grounded())
    start_sequence(CrouchStand());
}

// Toggles the stance by blending the mover's height and centre, one step per frame. Before
// standing up it casts a ray upward from the camera, half the current height long: 0.25 units at a
// crouched height of 0.5.
engine::Sequence FirstPersonController::CrouchStand() {
  // No standing up under a low ceiling.
  if (isCrouched && physics_->raycast(playerCamera->object().position(), Vec3::up(), nullptr,
                                      characterMover->height * 0.5f))
    co_return;

  // Set only after the ceiling test, so a refused attempt to stand does not block the next key
  // press.
  crouchTransitionActive = true;
  const float targetHeight = isCrouched ? standingHeight : crouchHeight;
  const Vec3 targetCenter = isCrouched ? standingCenter : crouchingCenter;
  const float initialHeight = characterMover->height;
  const Vec3 initialCenter = characterMover->center;
  float elapsed = 0;
  while (elapsed < timeToCrouch) {
    // Halfway through a 0.25 s crouch, at 0.125 s, f is 0.5: the height going from 2 to 0.5 is
    // 1.25 and the centre's y is 0.25.
    const float f = engine::clamp01(elapsed / timeToCrouch);
    characterMover->height = initialHeight + (targetHeight - initialHeight) * f;
    characterMover->center = engine::lerp(initialCenter, targetCenter, f);
    elapsed += time().delta;
    co_await engine::next_frame();
  }
  // The loop ends without a step at f = 1, so the exact targets are written here. With
  // timeToCrouch 0 the loop is skipped, division included, and the change is immediate.
  characterMover->height = targetHeight;
  characterMover->center = targetCenter;
  // Flipped only at the end, so speed, footsteps and bob follow the old stance during the
  // transition.
  isCrouched = !isCrouched;
  crouchTransitionActive = false;
}

void FirstPersonController::HandleHeadBob() {
  if (!characterMover->grounded()) return;
  // Tests the velocity, not the keys, so SpeedM 0 stops the bob as well. The camera then stays at
  // its last height and bobTimer keeps its phase.
  if (!(std::fabs(moveVelocity.x) > 0.1f || std::fabs(moveVelocity.z) > 0.1f)) return;
  float speed, amount;
  if (isCrouched) {
    speed = crouchBobSpeed, amount = crouchBobAmount;
  } else if (isRunning()) {
    speed = runBobSpeed, amount = runBobAmount;
  } else {
    speed = walkBobSpeed, amount = walkBobAmount;
  }
  // bobTimer is the sine's angle in radians, so a walkBobSpeed of 14 gives a full swing about
  // every 6.28 / 14 = 0.45 s.
  bobTimer += speed * time().delta;
  Vec3 p = playerCameraHolder->local_position();
  // The height is computed from the rest height, not the current one, so the offsets cannot add up
  // over time.
  playerCameraHolder->set_local_position({p.x, cameraRestHeight + std::sin(bobTimer) * amount, p.z});
}

void FirstPersonController::HandleInteractionCheck() {
  engine::RayHit hit;
  if (physics_->raycast_viewport(*playerCamera, interactionRayPoint, &hit, interactionDistance)) {
    engine::SceneObject* h = hit.object;
    // Yields null for an object off the interactable layer or without an Interactable. Such an
    // object is still remembered in lastHitObject, but nothing gets focus.
    auto focusable = [h]() -> Interactable* {
      return h->layer() == AppConstants::InteractableLayerCode ? h->get<Interactable>() : nullptr;
    };
    if (!lastHitObject) {
      lastHitObject = h;
      lastHitId_ = h->id();
      if ((focusedInteractable = focusable())) focusedInteractable->OnFocus();
    } else if (h == lastHitObject && h->id() == lastHitId_) {
      // Still looking at the same thing.
    } else {
      if (focusedInteractable) {
        Interactable* was = focusedInteractable;
        // Emptied before the call, so focusedInteractable no longer points at the old object while
        // its OnBlur runs.
        focusedInteractable = nullptr;
        was->OnBlur();
      }
      // Comes after the blur above, which keeps the order that Interactable promises its
      // subclasses.
      if ((focusedInteractable = focusable())) focusedInteractable->OnFocus();
      lastHitObject = h;
      lastHitId_ = h->id();
    }
  } else if (lastHitObject) {
    // The ray hit nothing, so the record is cleared and looking back at the same object counts as
    // a new first hit with a new OnFocus.
    lastHitObject = nullptr;
    lastHitId_ = 0;
    if (focusedInteractable) {
      Interactable* was = focusedInteractable;
      focusedInteractable = nullptr;
      was->OnBlur();
    }
  }
}

void FirstPersonController::HandleInteractionInput() {
  if (!focusedInteractable || !input().key_pressed(interactKey)) return;
  engine::RayHit hit;
  const engine::Ray ray = playerCamera->viewport_point_to_ray(interactionRayPoint);
  // This second ray is limited to interactionLayer, and only its success matters: the call goes to
  // the object already in focus, not to the one in hit.
  if (physics_->raycast(ray, &hit, interactionDistance, interactionLayer)) focusedInteractable->OnInteract();
}

void FirstPersonController::ApplyFinalMovements() {
  // Gravity builds up as speed while airborne: at 30, a 0.02 s frame takes 0.6 off y.
  if (!characterMover->grounded()) moveVelocity.y -= gravity * time().delta;
  // Multiplying by the frame time turns speed into distance: 3 forward over 0.02 s moves 0.06
  // units.
  characterMover->move(moveVelocity * time().delta);
}
