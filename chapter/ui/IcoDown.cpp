/*
 * Switches the player between two postures and keeps four things in step with `standing`: the icon
 * shown, the mover's height, the drop point and the global PositionUP. The two operations mirror
 * each other, and each returns at once if its posture is already taken.
 */
#include "chapter/ui/IcoDown.h"

#include "chapter/state/VariblesGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"

void IcoDown::describe(engine::Describe<IcoDown>& d) {
  d.NS_STATE(player)
      .NS_STATE(dropPoint)
      .NS_STATE(upIcon)
      .NS_STATE(downIcon)
      .NS_STATE(standing)
      .NS_OP(HumanDown)
      .NS_OP(HumanUp)
      .looks_up("FPSController")
      .looks_up("FPSimpulse")
      .looks_up("IcoUp")
      .looks_up("IcoDown");
}

void IcoDown::on_first_frame() {
  player = engine().find("FPSController");
  dropPoint = engine().find("FPSimpulse");
  // One of the two icons is hidden at a time, so the lookup has to include inactive objects.
  upIcon = engine().find_including_inactive("IcoUp");
  downIcon = engine().find_including_inactive("IcoDown");
  VariblesGlobal::PositionUP = standing;
  if (upIcon) upIcon->set_active(false);
}

void IcoDown::HumanDown() {
  // The drop point moves by a relative step, so a repeated call would raise it by another 0.7.
  if (!standing) return;
  if (upIcon) upIcon->set_active(true);
  if (downIcon) downIcon->set_active(false);
  standing = false;
  if (auto* mover = player ? player->get<engine::CharacterMover>() : nullptr) mover->height = k_crouched_height;
  if (dropPoint) dropPoint->translate({0, k_drop_point_rise, 0});
  VariblesGlobal::PositionUP = standing;
}

void IcoDown::HumanUp() {
  if (standing) return;
  if (upIcon) upIcon->set_active(false);
  if (downIcon) downIcon->set_active(true);
  standing = true;
  if (dropPoint) dropPoint->translate({0, -k_drop_point_rise, 0});
  if (auto* mover = player ? player->get<engine::CharacterMover>() : nullptr) {
    mover->height = k_standing_height;
    // The collider is off during the shift and comes back on once the player is at the new height.
    mover->set_collider_enabled(false);
    player->translate({0, 1, 0});
    mover->set_collider_enabled(true);
  } else if (player) {
    player->translate({0, 1, 0});
  }
  VariblesGlobal::PositionUP = standing;
}
