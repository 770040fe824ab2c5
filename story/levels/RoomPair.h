#pragma once
// Two areas of a warehouse that share a door (a room side and the
// corridor), as the room-visibility managers (SmartOpz, SmartOpz2) keep
// them. While both are visible, the player inside one with the door closed
// hides the other; while one is hidden and the door is open, the player
// stepping up to the door shows it again.
#include <string_view>

namespace engine {
class Behaviour;
class SceneObject;
}  // namespace engine

class DoorOptTrigger;
class Trigger;

namespace story {

struct RoomPair {
  // Presence volumes: the player inside the room side / the corridor.
  const Trigger* inRoom = nullptr;
  const Trigger* inCorridor = nullptr;
  // Door-side volumes: the player at the door on the room side / the corridor side.
  const DoorOptTrigger* atRoomSide = nullptr;
  const DoorOptTrigger* atCorridorSide = nullptr;
  bool doorOpen = false;
  engine::SceneObject* room = nullptr;
  engine::SceneObject* corridor = nullptr;
  // Hiding: the manager's operation to call 0.25 s later, or empty to hide
  // at once (and set the flag) in this frame.
  std::string_view hideRoomOp;
  std::string_view hideCorridorOp;
  // Whether scheduling a delayed hide sets the flag at once; otherwise the
  // named operation sets it when it runs.
  bool flagOnScheduleRoom = true;
  bool flagOnScheduleCorridor = true;
  // Showing the room side from the corridor writes "Spaming?".
  bool logShowRoom = false;
};

// A pair of the two presence volumes, the two door-side volumes, whether
// the door is open and the two areas; hiding is immediate until the manager
// names its hide operations.
RoomPair room_pair(const Trigger* inRoom, const Trigger* inCorridor, const DoorOptTrigger* atRoomSide,
                   const DoorOptTrigger* atCorridorSide, bool doorOpen, engine::SceneObject* room,
                   engine::SceneObject* corridor);

// One frame of a pair; `culled` is the pair's flag (one side hidden).
void step_room_pair(engine::Behaviour& manager, const RoomPair& pair, bool& culled);

// The managers' delayed hide operations: the area goes off and its pair
// counts as culled.
void hide_area(engine::SceneObject* area, bool& culled);

// Whether a door (a SmartDoor or the all-done door) is set and open.
template <class Door>
bool is_open(const Door* d) {
  return d && d->isOpen;
}

// True when the presence volume holds the player.
bool inside(const Trigger* t);
bool inside(const DoorOptTrigger* t);

}  // namespace story
