/*
 * Joins a press and its release into one tap through two shared fields, pressAccepted and
 * pressTime. The distance is tested at both ends, so a player who moves out of reach in between
 * takes nothing.
 */
#include "chapter/items/TapWithinReach.h"

#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"

namespace chapter {

void TapWithinReach::find_player(engine::Engine& engine) { player = engine.find(k_player); }

bool TapWithinReach::within(const engine::SceneObject& self, float reach) const {
  // A player that was not found counts as out of reach.
  return player && engine::distance(player->position(), self.position()) <= reach;
}

bool TapWithinReach::pressed(const engine::SceneObject& self, float reach) {
  pressAccepted = false;
  return within(self, reach);
}

void TapWithinReach::accept(double now) {
  pressTime = static_cast<float>(now);
  pressAccepted = true;
}

bool TapWithinReach::released(const engine::SceneObject& self, float reach, double now, bool blocked) {
  const bool accepted = pressAccepted;
  // Cleared before the tests below, so a blocked or late release also uses up the press.
  pressAccepted = false;
  if (!accepted || blocked) return false;
  // Pressed at 10.0, a release at 10.25 passes and one at 10.5 does not.
  if (static_cast<float>(now) - pressTime > k_tap_seconds) return false;
  return within(self, reach);
}

bool released_over_drop_icon(engine::Engine& engine) {
  auto* ui = engine.system<engine::UISystem>();
  if (!ui || !ui->pointer_over_ui()) return false;
  engine::SceneObject* selected = ui->selected();
  return selected && selected->name() == k_drop_icon;
}

}  // namespace chapter
