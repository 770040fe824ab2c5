/*
 * Steps a pair of neighbouring areas through one frame of hiding or showing. A manager builds a
 * RoomPair afresh each frame with room_pair, may name its hide operations, and hands it to
 * step_room_pair with a flag the manager owns. That flag alone carries the pair's state from frame
 * to frame. A delayed hide comes back through the manager's named operation, which can finish in
 * hide_area.
 */
#include "story/levels/RoomPair.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "story/levels/DoorOptTrigger.h"
#include "story/levels/SceneSwitches.h"
#include "story/levels/Trigger.h"

namespace story {

bool inside(const Trigger* t) { return t && t->IsInside; }
bool inside(const DoorOptTrigger* t) { return t && t->IsInside; }

namespace {
constexpr float kHideDelay = 0.25f;

void hide(engine::Behaviour& manager, engine::SceneObject* area, std::string_view op, bool flagOnSchedule,
          bool& culled) {
  if (op.empty()) {
    set_active(area, false);
    culled = true;
    return;
  }
  // Without flagOnSchedule the flag stays false, so step_room_pair asks for the operation again on
  // each frame the player stays behind the closed door, until something sets the flag.
  manager.invoke(op, kHideDelay);
  if (flagOnSchedule) culled = true;
}
}  // namespace

RoomPair room_pair(const Trigger* inRoom, const Trigger* inCorridor, const DoorOptTrigger* atRoomSide,
                   const DoorOptTrigger* atCorridorSide, bool doorOpen, engine::SceneObject* room,
                   engine::SceneObject* corridor) {
  RoomPair p;
  p.inRoom = inRoom;
  p.inCorridor = inCorridor;
  p.atRoomSide = atRoomSide;
  p.atCorridorSide = atCorridorSide;
  p.doorOpen = doorOpen;
  p.room = room;
  p.corridor = corridor;
  return p;
}

void hide_area(engine::SceneObject* area, bool& culled) {
  set_active(area, false);
  culled = true;
}

void step_room_pair(engine::Behaviour& manager, const RoomPair& p, bool& culled) {
  if (!culled) {
    // The room volume is tested first: if both volumes report the player, the corridor is the side
    // that goes.
    if (inside(p.inRoom) && !p.doorOpen)
      hide(manager, p.corridor, p.hideCorridorOp, p.flagOnScheduleCorridor, culled);
    else if (inside(p.inCorridor) && !p.doorOpen)
      hide(manager, p.room, p.hideRoomOp, p.flagOnScheduleRoom, culled);
    return;
  }
  if (!p.doorOpen) return;
  if (inside(p.atRoomSide)) {
    set_active(p.corridor, true);
    culled = false;
  } else if (inside(p.atCorridorSide)) {
    if (p.logShowRoom) manager.log().info("Spaming?");
    set_active(p.room, true);
    culled = false;
  }
}

}  // namespace story
