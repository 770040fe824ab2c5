#pragma once
// The chapter player's walking and looking: the on-screen joystick's axes
// ("Horizontal", "Vertical") walk the body at walkSpeed plus the energy
// drink's bonus (VariblesGlobal::EnergySpeed), with gravity; the drag of the
// look area (a FixedTouchField) and the "Mouse X" / "Mouse Y" axes drive the
// MouseLook record, which turns the body and tilts the head by the look
// sensitivity. Walking stops while the player hides. A body or head turned
// by something else (a teleport, a respawn) is where the look carries on from.
#include "chapter/actors/MouseLook.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class CharacterMover;
}
class FixedTouchField;

class PlayerMover : public engine::Behaviour {
 public:
  void on_first_frame() override;
  void on_frame() override;

  static void describe(engine::Describe<PlayerMover>& d);

  float walkSpeed = 3;
  float gravity = 9.81f;
  float touchLookScale = 0.5f;  // look units per pixel of drag
  // Look units per unit of the "Mouse X/Y" axes: with the desktop's 0.27
  // axis units a pixel and the default sensitivity 0.4, a full turn takes
  // about 1,700 pixels of mouse travel.
  float axisLookScale = 2;
  engine::Ref<engine::SceneObject> head;          // the object the look tilts ("FirstPersonCharacter")
  engine::Ref<FixedTouchField> lookArea;          // default: the HUD's "LookArea"
  chapter::MouseLook mouseLook;
  float fallSpeed = 0;

 private:
  engine::Ref<engine::CharacterMover> mover_;
  engine::Quat lastBody_{}, lastHead_{};  // what the look set last frame
};
