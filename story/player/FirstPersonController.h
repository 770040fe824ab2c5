#pragma once
// The story game's player: turns touch input into walking, running,
// crouching, jumping and looking, bobs the camera while walking, plays
// footsteps, and gives focus to and uses the Interactable the player looks
// at. It also shows a notice while the device is offline and hides the
// on-screen joystick while walking is frozen.
//
// SpeedM and CamSpeedM are the game's freeze switch: class-wide values that
// any behaviour writes and that keep their values across scene loads.
// SpeedM = 0 stops walking input, footsteps and head bob and hides the
// joystick (look, jump, crouch, gravity and interaction go on); CamSpeedM = 0
// stops the look. A new player sets SpeedM to 1 and leaves CamSpeedM alone.
// The moments that release a frozen look give back the look speed the
// player chose in the settings (story::release_look), not a plain 1.
//
// The object carries a character mover and the camera (on the object itself
// or on the camera holder under it).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/core/Sequence.h"
#include "engine/input/Key.h"

namespace engine {
class AudioSource;
class Camera;
class CharacterMover;
class PhysicsWorld;
class SceneObject;
}  // namespace engine

class Interactable;

class FirstPersonController : public engine::Behaviour {
 public:
  // Class-wide multipliers of the walking input and of the look rate.
  static inline float SpeedM = 0.1f;
  static inline float CamSpeedM = 1.0f;

  // Scene fields, with their defaults.
  bool canRun = true;
  bool canJump = true;
  bool canCrouch = true;
  bool canUseHeadBob = true;
  bool canInteract = true;
  engine::Key runKey = engine::Key::LeftShift;
  engine::Key jumpKey = engine::Key::Space;
  engine::Key crouchKey = engine::Key::LeftControl;
  engine::Key interactKey = engine::Key::Mouse0;
  float walkSpeed = 3;
  float runSpeed = 6;
  float crouchSpeed = 1.5f;
  float lookSpeedX = 0.1f;
  float lookSpeedY = 0.1f;
  float upperLookLimit = 80;
  float lowerLookLimit = 80;
  float jumpForce = 8;
  float gravity = 30;
  float crouchHeight = 0.5f;
  float standingHeight = 2;
  float timeToCrouch = 0.25f;
  engine::Vec3 crouchingCenter{0, 0.5f, 0};
  engine::Vec3 standingCenter{0, 0, 0};
  float walkBobSpeed = 14;
  float walkBobAmount = 0.05f;
  float runBobSpeed = 18;
  float runBobAmount = 0.1f;
  float crouchBobSpeed = 8;
  float crouchBobAmount = 0.025f;
  engine::Ref<engine::AudioSource> walkAudioSource;
  engine::Ref<engine::AudioSource> runAudioSource;
  engine::Ref<engine::AudioSource> crouchAudioSource;
  engine::Ref<engine::AudioSource> jumpAudioSource;
  engine::Vec3 interactionRayPoint{0, 0, 0};  // viewport point: (0.5, 0.5) is the centre
  float interactionDistance = 2;
  engine::LayerMask interactionLayer{};  // layers the use ray may hit
  engine::Ref<engine::SceneObject> playerCameraHolder;  // required
  engine::Ref<engine::SceneObject> joy;                 // required
  engine::Ref<engine::SceneObject> noConnectionNotice;  // required

  // State.
  engine::Vec3 moveVelocity{};
  engine::Vec2 inputVelocity{};  // x: forward speed, y: sideways speed of this frame
  float pitchAngle = 0;          // degrees; positive looks down
  bool isCrouched = false;
  bool crouchTransitionActive = false;
  float cameraRestHeight = 0;
  float bobTimer = 0;
  engine::Ref<Interactable> focusedInteractable;
  engine::Ref<engine::SceneObject> lastHitObject;
  engine::Ref<engine::Camera> playerCamera;
  engine::Ref<engine::CharacterMover> characterMover;

  // When false the frame stops after the joystick and notice updates.
  bool CanMove() const { return canMove_; }
  bool isRunning() const;

  void on_create() override;
  void on_frame() override;
  void on_disable() override;

  // An Interactable is going away: drop every reference to it.
  void forget(Interactable& gone);

  static void describe(engine::Describe<FirstPersonController>& d);

 private:
  void HandleMovementInput();
  void HandleFootsteps();
  void HandleMouseLook();
  void HandleJump();
  void HandleCrouch();
  void HandleHeadBob();
  void HandleInteractionCheck();
  void HandleInteractionInput();
  void ApplyFinalMovements();
  engine::Sequence CrouchStand();
  bool ready() const;

  bool canMove_ = true;
  std::uint64_t lastHitId_ = 0;  // lastHitObject's id, so a new object at a freed address never matches
  engine::PhysicsWorld* physics_ = nullptr;
  bool reported_ = false;
};
