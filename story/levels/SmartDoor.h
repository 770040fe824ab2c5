#pragma once
// The story game's swinging door. It opens a quarter turn away from the
// player, eases towards its target angle every frame, and has two locks:
// DoorIsLocked refuses the use gesture at the door (with the locked sound),
// IsLocked refuses the look-and-use interaction. A door opened by the use
// gesture stays open while the player stands in its volume (_Collider1) and
// swings shut once they have walked away; a door opened by Interact or Open
// closes as soon as the player is not at it.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "story/player/IInteractable.h"

namespace engine {
class AudioSource;
}

class Collider1;

class SmartDoor : public engine::Behaviour, public IInteractable {
 public:
  engine::Ref<engine::SceneObject> DoorHighlighter;  // optional: shown until the first use-gesture opening
  engine::Ref<engine::AudioSource> OpeningDoorSound;
  engine::Ref<engine::AudioSource> LockedDoorSound;
  bool DoorIsLocked = false;  // refuses the use gesture
  bool IsDone = false;        // toggled during the player's current stay at the door
  engine::Ref<Collider1> _Collider1;  // optional: the volume in front of the door
  bool IsLocked = false;      // refuses Interact
  float targetAngle = 0;      // degrees: 0 closed, +90 or -90 open
  float smooth = 4;           // easing rate per second
  engine::Ref<engine::SceneObject> player;
  float startAngle = 0;       // world yaw on the first frame
  engine::Ref<engine::SceneObject> pivot;  // the hinge that turns
  bool isOpen = false;

  void on_first_frame() override;
  void on_frame() override;

  // Opens (away from `pos`) or closes the door.
  void ToggleDoor(engine::Vec3 pos);
  void Open(engine::Vec3 pos);
  void Close(engine::Vec3 pos);
  // Toggles with the player's position, whatever the state.
  void closeDoor();

  void Interact() override;
  std::string_view GetDescription() override;

  static void describe(engine::Describe<SmartDoor>& d);

 private:
  engine::Vec3 player_position() const;
};
