/*
 * Spawns the climbing camera at a fixed place in the level, so moving the ladder means changing
 * the coordinates in set_up too.
 */
#include "chapter/items/ladder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

void ladder::describe(engine::Describe<ladder>& d) {
  chapter::describe_pickup(d);
  d.NS_STATE(climbSpawnPosition).spawns("CameraLaddern");
}

void ladder::set_up() { climbSpawnPosition = {-89.54f, 2.2f, -90.31f}; }

void ladder::Take() {
  // At a height of 2.9 the climb starts; at exactly 3 it does not.
  if (!tap.player || tap.player->position().y >= 3) return;
  if (engine::SceneObject* cam = engine().spawn("CameraLaddern"))
    cam->set_position_and_rotation(climbSpawnPosition, engine::Quat::euler({0, 90, 0}));
}
