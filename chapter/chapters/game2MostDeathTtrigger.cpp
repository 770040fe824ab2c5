#include "chapter/chapters/game2MostDeathTtrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/CharacterMover.h"

void game2MostDeathTtrigger::on_first_frame() {
  EscapeZone::on_first_frame();
  player = engine().find("FPSController");
}

void game2MostDeathTtrigger::entered(engine::Collider&) {
  if (!player) return;
  engine::SceneObject* spawn = engine().find("SpawnPoint");
  auto* mover = player->get<engine::CharacterMover>();
  // The mover's collider goes off for the move, so that nothing in the way
  // stops the player on his way back.
  if (mover) mover->set_collider_enabled(false);
  if (spawn) player->set_position(spawn->position());
  if (mover) mover->set_collider_enabled(true);
}
