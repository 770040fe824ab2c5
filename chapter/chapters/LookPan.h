#pragma once
// The ending sequences' camera pans: a look target moved by fixed rates,
// and the camera turned towards it every frame.
#include "engine/core/SceneObject.h"

namespace chapter {

// Moves (x, y) by the rates over `dt` and places `look` there, its z kept.
inline void pan_look_target(engine::SceneObject* look, float& x, float& y, float rate_x, float rate_y, float dt) {
  x += rate_x * dt;
  y += rate_y * dt;
  if (look) look->set_position({x, y, look->position().z});
}

inline void aim_camera(engine::SceneObject* camera, engine::SceneObject* look) {
  if (camera && look) camera->look_at(look->position());
}

}  // namespace chapter
