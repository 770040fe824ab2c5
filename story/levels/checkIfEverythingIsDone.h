#pragma once
// The all-done door of the caged villain's warehouse. It swings open away
// from the player like a SmartDoor, but while it is locked the use gesture
// at it gives one of the player's lines saying what is still to do (the
// villain is not free yet: Text01; the tool has not been put back: Text02)
// with the locked sound, and freezes walking until the next use gesture.
// It unlocks, without a line, once the villain is free and the tool is back
// in its place; the use gesture after that opens it. An open door closes by
// itself once the player has left its volume. The look-and-use interaction
// has its own lock, IsLocked.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "story/player/IInteractable.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class PickUpTool;
class Thankyou;
class Collider2CheckIfAllDone;

class checkIfEverythingIsDone : public engine::Behaviour, public IInteractable {
 public:
  std::string Text01;  // while the villain is not yet free
  std::string Text02;  // while the tool has not been put back
  engine::Ref<PickUpTool> _PickUpTool;
  engine::Ref<Thankyou> _Thankyou;
  engine::Ref<engine::AudioSource> OpeningDoorSound;
  engine::Ref<engine::AudioSource> LockedDoorSound;
  bool DoorIsLocked = true;  // refuses the use gesture
  bool IsDone = false;       // the door has reacted during this stay of the player
  engine::Ref<Collider2CheckIfAllDone> _Collider1;
  bool IsLocked = false;     // refuses Interact
  float openAngle = 0;       // degrees: 0 closed, -90 or +90 open
  float smooth = 4;
  engine::Ref<engine::SceneObject> player;
  float closedYaw = 0;       // the door's yaw on the first frame
  engine::Ref<engine::SceneObject> pivot;
  bool isOpen = false;
  engine::Ref<engine::SceneObject> E;
  engine::Ref<engine::SceneObject> Subtitle;
  engine::Ref<engine::SceneObject> PlayerTextGB;
  engine::Ref<engine::SceneObject> InkyTextGB;
  engine::Ref<engine::Text> PlayerText;

  void on_first_frame() override;
  void on_frame() override;

  void ToggleDoor(engine::Vec3 pos);
  void Open(engine::Vec3 pos);
  void Close(engine::Vec3 pos);

  void Interact() override;
  std::string_view GetDescription() override;

  static void describe(engine::Describe<checkIfEverythingIsDone>& d);

 private:
  engine::Vec3 player_position() const;
  void say(const std::string& line);
};
