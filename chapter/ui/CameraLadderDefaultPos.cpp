/*
 * Moves the climbing view by hand and ends the climb by handing the player over. The first frame
 * looks up both ends of that handover and takes the starting height; later frames write the
 * position from cameraHeight and drift until climbTime runs below zero.
 */
#include "chapter/ui/CameraLadderDefaultPos.h"

#include <cstdio>

#include "chapter/actors/EnemyParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr float k_top = 6;        // it stops rising here
constexpr float k_rise = 0.9f;    // units a second
constexpr float k_slide = 0.003f; // the sideways drift grows by this a second
}  // namespace

void CameraLadderDefaultPos::describe(engine::Describe<CameraLadderDefaultPos>& d) {
  d.NS_STATE(player)
      .NS_STATE(ladderTop)
      .NS_STATE(cameraHeight)
      .NS_STATE(drift)
      .NS_FIELD(climbTime)
      .looks_up("FPSController")
      .looks_up("tp_ladder");
}

void CameraLadderDefaultPos::on_first_frame() {
  engine::Engine& e = engine();
  ladderTop = e.find("tp_ladder");
  player = e.find("FPSController");
  if (!ladderTop) log().error("CameraLadderDefaultPos: no object \"tp_ladder\" in the scene " + e.scene_name());
  cameraHeight = object().position().y;
}

void CameraLadderDefaultPos::on_frame() {
  const float dt = time().delta;
  engine::Vec3 p = object().position();
  std::snprintf(line_, sizeof line_, "%g", p.y);
  log().info(line_);
  if (p.y < k_top) cameraHeight += k_rise * dt;
  drift += k_slide * dt;
  // Drift is added to the x already reached, so the offsets pile up and the slide gathers speed.
  object().set_position({p.x + drift, cameraHeight, p.z});

  climbTime -= dt;
  if (climbTime >= 0) return;
  // With either object missing the player stays put, but the view is still removed.
  if (player && ladderTop) chapter::move_player(*player, ladderTop->position());
  engine().destroy(object());
}
